// XML files as property trees. Paths are in the inner form. A failure is shown in a message box.
#pragma once

#include <string>

#include "frame/xml_node.h"

class CQRXXmlReader {
public:
    explicit CQRXXmlReader(const char* file) : fileName(file) {}
    virtual ~CQRXXmlReader() = default;

    /// Drops comments and trims white space. On failure `error` gets the text that was shown.
    bool Read(std::string& error);

    XmlNode tree;
    std::string fileName;
};

/// Indented by two spaces and declared as UTF-8. A character that XML forbids is dropped; a text
/// that is not UTF-8 is a failure. After a failure the file is as it was.
bool WriteXmlFile(const std::string& path, const XmlNode& tree);
