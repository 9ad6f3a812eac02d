#include "frame/xml_file.h"

#include <boost/property_tree/xml_parser.hpp>
#include <sstream>

#include "frame/native_path.h"
#include "frame/text.h"
#include "frame/xml_characters.h"
#include "frame/xml_tags.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace xml = boost::property_tree::xml_parser;

namespace {

std::string ShowError(const std::string& path, unsigned long line, const std::string& message) {
    std::string text = "XMLException Error at file \"" + NativePath(path) + "\", line " +
                       std::to_string(line) + "\n  Message: " + message;
    AfxMessageBox(text, MB_ICONERROR);
    return text;
}

XmlNode Parse(const std::string& path) {
    const std::optional<std::string> contents = ReadFile(NativePath(path));
    if (!contents) throw xml::xml_parser_error("cannot open file", {}, 0);
    if (const auto place = FindExcessiveNesting(*contents)) {
        throw xml::xml_parser_error(kNestedTooDeeply, {}, place->line);
    }

    XmlNode tree;
    std::istringstream stream(*contents);
    xml::read_xml(stream, tree, xml::no_comments | xml::trim_whitespace);
    return tree;
}

}  // namespace

bool CQRXXmlReader::Read(std::string& error) {
    try {
        Parse(fileName).swap(tree);
        return true;
    } catch (const xml::xml_parser_error& failure) {
        error = ShowError(fileName, failure.line(), failure.message());
        return false;
    }
}

bool WriteXmlFile(const std::string& path, const XmlNode& tree) {
    // Boost's own file writer works in place, and says nothing of a full disk.
    std::ostringstream stream;
    xml::write_xml(stream, tree, xml::xml_writer_make_settings<std::string>(' ', 2, "utf-8"));
    const std::string text = stream.str();
    std::string error;
    if (const std::optional<size_t> place = FindNonUtf8(text)) {
        const size_t line = text.rfind('\n', *place) + 1;
        error = "the text after " + Trim(text.substr(line, *place - line)) + " is not UTF-8";
    } else if (ReplaceFile(NativePath(path), WithoutForbiddenCharacters(text), error)) {
        return true;
    }
    ShowError(path, 0, error);
    return false;
}
