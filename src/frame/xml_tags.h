// A look at an XML text's tags, as Boost's parser sees them. It builds nothing, and so is safe at
// any depth.
#pragma once

#include <optional>
#include <string_view>

struct XmlTag {
    enum Kind { Start, End, Empty };

    Kind kind;
    std::string_view name;
    /// The places of its "<" and of what follows its ">".
    size_t begin;
    size_t end;
};

/// The first element tag from a place outside any markup on.
std::optional<XmlTag> NextXmlTag(std::string_view xml, size_t from);

/// Counted from 1.
struct TextPosition {
    int line;
    int column;
};

TextPosition PositionOf(std::string_view text, size_t place);

constexpr int kMaxXmlDepth = 256;
constexpr char kNestedTooDeeply[] = "elements are nested more than 256 levels deep";

/// Where the first element below the 256th level begins; nothing when there is none. A parser
/// recurses once for each level, so this is asked before it sees a file.
std::optional<TextPosition> FindExcessiveNesting(std::string_view xml);
