#include "frame/xml_document.h"

#include <tinyxml.h>

#include "frame/native_path.h"
#include "frame/tinyxml_depth.h"
#include "platform/files.h"

namespace {

std::string ErrorText(const std::string& file, TextPosition place, const std::string& message) {
    return "XMLException Error at file \"" + file + "\", line " + std::to_string(place.line) +
           ", column " + std::to_string(place.column) + "\n   Message: " + message;
}

}  // namespace

bool ReadXmlDocument(const std::string& path, std::string& error,
                     const std::function<void(const TiXmlElement* root)>& read) {
    const std::string file = NativePath(path);
    std::optional<std::string> contents = ReadFile(file);
    if (!contents) {
        error = ErrorText(file, {0, 0}, "Failed to open file");
        return false;
    }
    // TinyXML steps over a whole UTF-8 character even when the text ends within it.
    contents->append(4, '\0');
    if (const auto place = FindExcessiveNestingForTinyXml(*contents)) {
        error = ErrorText(file, *place, kNestedTooDeeply);
        return false;
    }

    TiXmlDocument document;
    try {
        document.Parse(contents->c_str());
        if (!document.Error()) {
            read(document.FirstChildElement());
            return true;
        }
    } catch (const std::exception&) {
        // Reported below, with whatever the document knows.
    }
    // Rows and columns already count from 1 here.
    error = ErrorText(file, {document.ErrorRow(), document.ErrorCol()}, document.ErrorDesc());
    return false;
}

int GetXmlAttribute(const char* name, std::string& value, const TiXmlElement& element) {
    const char* text = element.Attribute(name);
    if (!text) return 1;
    value = text;
    return 0;
}

std::string GetXmlText(const TiXmlElement& element) {
    const char* text = element.GetText();
    return text ? text : "";
}
