#pragma once

#include <string_view>

/// Writes a text in code page 932 to standard output, as one line of UTF-8.
void WriteConsoleLine(std::string_view text);
