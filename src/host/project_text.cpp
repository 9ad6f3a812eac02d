/*
 * Cuts a project file into the text before its CPU element, the element and the text after it, and
 * joins them again for saving. `Split` follows the nesting of the tags with a stack and copies the
 * pieces unparsed. `Join` then removes forbidden characters and adjusts the declared encoding.
 */
#include "host/project_text.h"

#include <QRegularExpression>
#include <QUrl>
#include <vector>

#include "cortexm/project_file.h"
#include "frame/text.h"
#include "frame/xml_characters.h"
#include "frame/xml_tags.h"

namespace {

/// Makes the XML declaration, if that names another encoding, name UTF-8.
void DeclareUtf8(std::string& xml) {
    static const QRegularExpression declaration(
        R"(^[^<]*<\?xml\s+(?:version\s*=\s*["'][^"']*["']\s*)?encoding\s*=\s*["']([^"']*))");
    // As Latin-1, a place in the match is the place of a byte.
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(xml));
    // Changes "shift_jis" to "utf-8" but leaves "UTF-8" as written.
    if (match.hasMatch() && !EqualsIgnoringCase(match.captured(1).toStdString(), "utf-8")) {
        xml.replace(match.capturedStart(1), match.capturedLength(1), "utf-8");
    }
}

}  // namespace

std::optional<ProjectText> ProjectText::Split(std::string_view xml, std::string& error) {
    ProjectText text{"", "", ""};
    size_t taken = 0;
    std::vector<XmlTag> open;
    for (auto tag = NextXmlTag(xml, 0); tag; tag = NextXmlTag(xml, tag->end)) {
        // An empty-element tag is pushed and popped in the same round, so it counts as its own
        // start and end.
        if (tag->kind != XmlTag::End) open.push_back(*tag);
        if (tag->kind == XmlTag::Start) continue;

        if (open.empty() || open.back().name != tag->name) {
            error = "line " + std::to_string(PositionOf(xml, tag->begin).line) + ": </" +
                    std::string(tag->name) + "> does not match its start tag";
            return std::nullopt;
        }
        const size_t begin = open.back().begin;
        open.pop_back();
        // Only a direct child of the root counts; an element of that name deeper down stays
        // ordinary content.
        if (tag->name != kProjectCpu || open.size() != 1 || open[0].name != kProjectRoot) continue;

        if (text.cpu.empty()) {
            text.before = xml.substr(0, begin);
            text.cpu = xml.substr(begin, tag->end - begin);
        } else {
            // For A cpu1 B cpu2 C, `before` is A, `cpu` is cpu1, and `after` becomes B followed by
            // C.
            text.after += xml.substr(taken, begin - taken);
        }
        taken = tag->end;
    }
    // Without a CPU element `taken` is still 0, so the whole text lands here and `before` stays
    // empty.
    text.after += xml.substr(taken);
    return text;
}

void ProjectText::LinkStyleSheet(const std::string& name) {
    const std::string link = "<?xml-stylesheet ";
    const std::optional<XmlTag> root = NextXmlTag(before, 0);
    // A file that already has a link keeps it, so repeated calls add no second one.
    if (!root || before.find(link) != std::string::npos) return;
    const std::string address = QUrl::toPercentEncoding(QString::fromStdString(name)).toStdString();
    before.insert(root->begin, link + R"(type="text/xsl" href=")" + address + "\"?>\n");
}

std::string ProjectText::Join() const {
    std::string xml = WithoutForbiddenCharacters(before + cpu + after);
    DeclareUtf8(xml);
    return xml;
}
