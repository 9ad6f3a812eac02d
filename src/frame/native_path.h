// Inside the plug-in only the backslash separates the components of a path, and the root is a
// component of its own: "/home/a" is "Z:\home\a". These functions convert at the borders.
#pragma once

#include <string>
#include <string_view>

/// A native path, from the host or the loader, made absolute. Null and empty give the empty path.
std::string PathFromNative(const char* native);

/// A path as an XML file writes it: with either separator, and perhaps relative or after a macro.
std::string PathFromEntry(std::string_view entry);
/// For an entry that is always relative to a folder, even when it begins with a separator.
std::string PathFromEntry(const std::string& folder, std::string_view entry);

std::string NativePath(std::string_view inner);
