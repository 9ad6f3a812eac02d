#include "frame/native_path.h"

#include <algorithm>

#include "platform/files.h"

namespace {

constexpr std::string_view kRoot = "Z:";

/// A backslash in a native name travels as a slash, which inside is an ordinary character.
std::string SwapSeparators(std::string_view path) {
    std::string swapped(path);
    for (char& c : swapped) c = c == '/' ? '\\' : c == '\\' ? '/' : c;
    return swapped;
}

}  // namespace

std::string PathFromNative(const char* native) {
    if (!native || *native == '\0') return {};
    const std::string absolute = AbsolutePath(native);
    return (absolute.starts_with('/') ? std::string(kRoot) : "") + SwapSeparators(absolute);
}

std::string PathFromEntry(std::string_view entry) {
    std::string path(entry.starts_with('/') ? kRoot : "");
    path += entry;
    std::ranges::replace(path, '/', '\\');
    return path;
}

std::string PathFromEntry(const std::string& folder, std::string_view entry) {
    return folder + PathFromEntry('\\' + std::string(entry));
}

std::string NativePath(std::string_view inner) {
    if (inner == kRoot) return "/";
    if (inner.starts_with(kRoot) && inner[kRoot.size()] == '\\') inner.remove_prefix(kRoot.size());
    return SwapSeparators(inner);
}
