#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A project file cut around its CPU element. The rest is the host's own content, which it keeps
/// byte for byte: a pass through the XML reader would drop its comments and white space.
struct ProjectText {
    /// Of a UTF-8 text that the XML reader accepts. Any further CPU element is dropped. Nothing,
    /// with the line in `error`, when an end tag does not match: the reader lets that pass.
    static std::optional<ProjectText> Split(std::string_view xml, std::string& error);

    /// So that a browser shows the file with a style sheet that lies beside it.
    void LinkStyleSheet(const std::string& name);
    /// The file to save. Like the plug-in's element it is UTF-8, so it declares no other encoding,
    /// and it holds no character that XML forbids.
    std::string Join() const;

    /// A new project's, at first.
    std::string before = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<OrvikProject>\n  ";
    std::string cpu;
    std::string after = "\n</OrvikProject>\n";
};
