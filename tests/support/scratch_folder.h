#pragma once

#include <sys/resource.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

#include "frame/xml_node.h"
#include "platform/message_box.h"

using Strings = std::vector<std::string>;

/// A folder that goes with the test. Names are relative to it.
class ScratchFolder {
public:
    std::string Path(const std::string& name = {}) const;
    /// In the plug-in's inner form.
    std::string InnerPath(const std::string& name) const;
    /// Creates the folders on the way, and answers the file's path.
    std::string Write(const std::string& name, const std::string& contents) const;
    /// "<no file>" when there is none.
    std::string Read(const std::string& name) const;
    /// Sorted, hidden files included.
    Strings List(const std::string& name = {}) const;

private:
    QTemporaryDir m_folder;
};

/// Takes the place of the message box for as long as it lives.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();

    Strings texts;

private:
    MessageBoxHandler m_earlier;
};

/// While it lives, no file of this process or its children grows beyond the size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes);
    ~FullDisk();

private:
    rlimit m_earlier{};
};

/// The first element of the text.
XmlNode ParseElement(const std::string& xml);

std::string Repeated(const std::string& text, int count);
/// With every `part` replaced; the test fails when there is none.
std::string Replaced(std::string text, const std::string& part, const std::string& replacement);
