#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// Without the white space at both ends.
std::string Trim(std::string_view text);
/// Also without the wide space U+3000, which a Japanese input method types for the space bar.
std::string TrimUtf8(std::string_view text);

/// Compares ASCII letters without regard to case.
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

/// Fills the places ("%s", "%d", "%lu") of a text from the string table, in order. Unlike `printf`,
/// it cannot be misled by a language module whose text has other places.
std::string FormatString(std::string_view format, std::initializer_list<std::string> arguments);

/// Writes as much of the text as fits into a buffer, and a NUL; nothing when `capacity` is 0.
void CopyToBuffer(std::string_view text, char* buffer, size_t capacity);
