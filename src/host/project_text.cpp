#include "host/project_text.h"

#include <QUrl>
#include <vector>

#include "cortexm/project_file.h"
#include "frame/xml_tags.h"

namespace {

std::optional<XmlTag> NextTag(std::string_view xml, size_t from) {
    return NextXmlTag(xml, from, XmlParser::Boost);
}

}  // namespace

std::optional<ProjectText> ProjectText::Split(std::string_view xml, std::string& error) {
    ProjectText text{"", "", ""};
    size_t taken = 0;
    std::vector<XmlTag> open;
    for (auto tag = NextTag(xml, 0); tag; tag = NextTag(xml, tag->end)) {
        if (tag->kind != XmlTag::End) open.push_back(*tag);
        if (tag->kind == XmlTag::Start) continue;

        if (open.empty() || open.back().name != tag->name) {
            error = "line " + std::to_string(PositionOf(xml, tag->begin).line) + ": </" +
                    std::string(tag->name) + "> does not match its start tag";
            return std::nullopt;
        }
        const size_t begin = open.back().begin;
        open.pop_back();
        if (tag->name != kProjectCpu || open.size() != 1 || open[0].name != kProjectRoot) continue;

        if (text.cpu.empty()) {
            text.before = xml.substr(0, begin);
            text.cpu = xml.substr(begin, tag->end - begin);
        } else {
            text.after += xml.substr(taken, begin - taken);
        }
        taken = tag->end;
    }
    text.after += xml.substr(taken);
    return text;
}

void ProjectText::LinkStyleSheet(const std::string& name) {
    const std::string link = "<?xml-stylesheet ";
    const std::optional<XmlTag> root = NextTag(before, 0);
    if (!root || before.find(link) != std::string::npos) return;
    const std::string address = QUrl::toPercentEncoding(QString::fromStdString(name)).toStdString();
    before.insert(root->begin, link + R"(type="text/xsl" href=")" + address + "\"?>\n");
}
