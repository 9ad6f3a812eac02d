// The small XML files of an installation, read with TinyXML.
#pragma once

#include <functional>
#include <string>

class TiXmlElement;

/// Loads the file (an inner path) and calls `read` with its first element, or with null when it has
/// none. False, with a text that names file, line and column, when either fails. Shows nothing.
bool ReadXmlDocument(const std::string& path, std::string& error,
                     const std::function<void(const TiXmlElement* root)>& read);

/// Answers 0; or 1, with `value` unchanged, when the element has no such attribute.
int GetXmlAttribute(const char* name, std::string& value, const TiXmlElement& element);

/// Empty unless the element's first child is text.
std::string GetXmlText(const TiXmlElement& element);
