#include "frame/xml_tags.h"

#include <algorithm>

namespace {

constexpr size_t kEnd = std::string_view::npos;
constexpr char kBlanks[] = " \t\r\n";
constexpr char kAfterName[] = " \t\r\n/>";

// Each of these answers the place after the markup that begins at `at`, or `kEnd`.

size_t Past(std::string_view xml, std::string_view terminator, size_t at) {
    const size_t found = xml.find(terminator, at);
    return found == kEnd ? kEnd : found + terminator.size();
}

size_t PastDoctype(std::string_view xml, size_t at) {
    for (int brackets = 0; at < xml.size(); ++at) {
        if (xml[at] == '[') ++brackets;
        if (xml[at] == ']' && brackets > 0) --brackets;
        if (xml[at] == '>' && brackets == 0) return at + 1;
    }
    return kEnd;
}

/// A quoted attribute value may hold ">" and "/>".
size_t PastStartTag(std::string_view xml, size_t at) {
    at = xml.find_first_of(kAfterName, at);
    while ((at = xml.find_first_of("=>", at)) != kEnd) {
        if (xml[at] == '>') return at + 1;
        at = xml.find_first_not_of(kBlanks, at + 1);
        if (at != kEnd && (xml[at] == '"' || xml[at] == '\'')) {
            at = Past(xml, xml.substr(at, 1), at + 1);
        }
    }
    return kEnd;
}

bool IsDoctype(std::string_view markup) {
    constexpr std::string_view kKeyword = "<!DOCTYPE";
    return markup.starts_with(kKeyword) &&
           markup.substr(kKeyword.size(), 1).find_first_of(kBlanks) == 0;
}

/// Nothing when the markup is an element's tag.
std::optional<size_t> PastOtherMarkup(std::string_view xml, size_t at) {
    const std::string_view markup = xml.substr(at);
    if (markup.size() < 2) return kEnd;
    if (markup.starts_with("<!--")) return Past(xml, "-->", at + 4);
    if (markup.starts_with("<![CDATA[")) return Past(xml, "]]>", at);
    if (IsDoctype(markup)) return PastDoctype(xml, at);
    if (markup[1] == '!') return Past(xml, ">", at);
    if (markup[1] == '?') return Past(xml, "?>", at + 2);
    return std::nullopt;
}

}  // namespace

std::optional<XmlTag> NextXmlTag(std::string_view xml, size_t from) {
    for (size_t at = xml.find('<', from); at != kEnd; at = xml.find('<', at)) {
        if (const std::optional<size_t> past = PastOtherMarkup(xml, at)) {
            at = *past;
            continue;
        }
        const bool closes = xml[at + 1] == '/';
        const size_t end = closes ? Past(xml, ">", at) : PastStartTag(xml, at);
        if (end == kEnd) break;
        const size_t name = at + (closes ? 2 : 1);
        const XmlTag::Kind opening = xml[end - 2] == '/' ? XmlTag::Empty : XmlTag::Start;
        return XmlTag{closes ? XmlTag::End : opening,
                      xml.substr(name, xml.find_first_of(kAfterName, name) - name), at, end};
    }
    return std::nullopt;
}

TextPosition PositionOf(std::string_view text, size_t place) {
    const std::string_view before = text.substr(0, place);
    const size_t lineStart = before.rfind('\n') + 1;
    return {static_cast<int>(std::ranges::count(before, '\n')) + 1,
            static_cast<int>(place - lineStart) + 1};
}

std::optional<TextPosition> FindExcessiveNesting(std::string_view xml) {
    int depth = 0;
    for (auto tag = NextXmlTag(xml, 0); tag; tag = NextXmlTag(xml, tag->end)) {
        if (tag->kind == XmlTag::End) {
            depth = std::max(depth - 1, 0);
        } else if (depth == kMaxXmlDepth) {
            return PositionOf(xml, tag->begin);
        } else if (tag->kind == XmlTag::Start) {
            ++depth;
        }
    }
    return std::nullopt;
}
