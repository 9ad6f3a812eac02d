// A look at an XML text's tags that builds nothing, and so is safe at any depth.
#pragma once

#include <optional>
#include <string_view>

/// The two parsers differ in where some of the rarer markup ends.
enum class XmlParser { Boost, TinyXml };

struct XmlTag {
    enum Kind { Start, End, Empty };

    Kind kind;
    std::string_view name;
    /// The places of its "<" and of what follows its ">".
    size_t begin;
    size_t end;
};

/// The first element tag from a place outside any markup on, as the parser would see it.
std::optional<XmlTag> NextXmlTag(std::string_view xml, size_t from, XmlParser parser);

/// Counted from 1.
struct TextPosition {
    int line;
    int column;
};

TextPosition PositionOf(std::string_view text, size_t place);

constexpr char kNestedTooDeeply[] = "elements are nested more than 256 levels deep";

/// Where the first element below the 256th level begins; nothing when there is none. Both parsers
/// recurse once for each level, so this is asked before they see a file.
std::optional<TextPosition> FindExcessiveNesting(std::string_view xml, XmlParser parser);
