// Which characters a saved XML file may hold. Boost reads and writes any byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The place of the first byte that is no part of a UTF-8 character; nothing when there is none.
std::optional<size_t> FindNonUtf8(std::string_view text);

/// A UTF-8 text without U+FFFE, U+FFFF and the control characters below the space, other than tab
/// and line ends. XML has no way to write these, not even as a reference.
std::string WithoutForbiddenCharacters(std::string text);
