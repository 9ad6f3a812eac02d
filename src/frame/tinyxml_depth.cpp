#include "frame/tinyxml_depth.h"

#include <tinyxml.h>

#include <cstring>
#include <memory>

namespace {

/// Goes through a text as TinyXML does, but counts the open elements where that would recurse.
///
/// Where a text, an attribute or a declaration ends in malformed XML is known to TinyXML alone: it
/// steps over tags within a broken reference or character, for one. So all of these are read by its
/// own routines, some of which only a node may call. Each answers the place after what it has read,
/// or null after an error, at which TinyXML stops too.
class DepthProbe : TiXmlDocument {
public:
    /// Null when no element lies too deep.
    const char* FindTooDeep(const char* at) {
        if (std::strncmp(at, "\uFEFF", 3) == 0) m_encoding = TIXML_ENCODING_UTF8;
        while (SkipBlanks(at)) {
            if (m_depth > 0 && *at != '<') {
                at = TiXmlText("").Parse(at, nullptr, m_encoding);
            } else if (m_depth > 0 && at[1] == '/') {
                at = PastEndTag(at);
            } else if (const std::unique_ptr<TiXmlNode> node{Identify(at, m_encoding)}; !node) {
                break;
            } else if (!node->ToElement()) {
                at = node->Parse(at, nullptr, m_encoding);
                TakeEncoding(node->ToDeclaration());
            } else if (m_depth < kMaxXmlDepth) {
                at = PastStartTag(at);
            } else {
                return at;
            }
        }
        return nullptr;
    }

private:
    /// False at the end of the text, and after an error.
    bool SkipBlanks(const char*& at) const {
        at = SkipWhiteSpace(at, m_encoding);
        return at && *at != '\0';
    }

    const char* PastStartTag(const char* at) {
        std::string name;
        if (!SkipBlanks(++at)) return nullptr;
        at = ReadName(at, &name, m_encoding);
        while (SkipBlanks(at)) {
            if (*at == '/') return at[1] == '>' ? at + 2 : nullptr;
            if (*at == '>') {
                ++m_depth;
                return at + 1;
            }
            at = TiXmlAttribute().Parse(at, nullptr, m_encoding);
        }
        return nullptr;
    }

    /// An end tag that does not match needs no care: TinyXML gets no further than that.
    const char* PastEndTag(const char* at) {
        --m_depth;
        at = std::strchr(at, '>');
        return at ? at + 1 : nullptr;
    }

    /// Without a byte order mark, the first declaration outside the elements decides.
    void TakeEncoding(const TiXmlDeclaration* declaration) {
        if (!declaration || m_depth > 0 || m_encoding != TIXML_ENCODING_UNKNOWN) return;
        const char* name = declaration->Encoding();
        const bool isUtf8 = *name == '\0' || StringEqual(name, "UTF-8", true, m_encoding) ||
                            StringEqual(name, "UTF8", true, m_encoding);
        m_encoding = isUtf8 ? TIXML_ENCODING_UTF8 : TIXML_ENCODING_LEGACY;
    }

    TiXmlEncoding m_encoding = TIXML_ENCODING_UNKNOWN;
    int m_depth = 0;
};

}  // namespace

std::optional<TextPosition> FindExcessiveNestingForTinyXml(const std::string& xml) {
    const char* element = DepthProbe().FindTooDeep(xml.c_str());
    if (!element) return std::nullopt;
    return PositionOf(xml, element - xml.c_str());
}
