#pragma once

#include <optional>
#include <string>

#include "frame/xml_tags.h"

/// Like `FindExcessiveNesting`, for the elements that TinyXML would enter. It is given the very
/// bytes that TinyXML is to parse.
std::optional<TextPosition> FindExcessiveNestingForTinyXml(const std::string& xml);
