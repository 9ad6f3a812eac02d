#pragma once

#include <string>
#include <string_view>

/// Bytes that are not UTF-8, and characters that code page 932 lacks, each become "?".
std::string Utf8ToCp932(std::string_view text);

/// Bytes that are not code page 932 each become "?".
std::string Cp932ToUtf8(std::string_view text);
