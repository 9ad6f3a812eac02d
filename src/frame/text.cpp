#include "frame/text.h"

#include <algorithm>

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first));
}

std::string TrimUtf8(std::string_view text) {
    constexpr std::string_view kWideSpace = "\u3000";
    for (std::string rest = Trim(text);; rest = Trim(rest)) {
        if (rest.starts_with(kWideSpace)) {
            rest.erase(0, kWideSpace.size());
        } else if (rest.ends_with(kWideSpace)) {
            rest.erase(rest.size() - kWideSpace.size());
        } else {
            return rest;
        }
    }
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(left, right, {}, lower, lower);
}

std::string FormatString(std::string_view format, std::initializer_list<std::string> arguments) {
    std::string result;
    for (const std::string& argument : arguments) {
        const size_t start = format.find('%');
        const size_t end = format.find_first_of("sdu", start);
        if (end == std::string_view::npos) break;
        result.append(format.substr(0, start)).append(argument);
        format.remove_prefix(end + 1);
    }
    return result.append(format);
}

void CopyToBuffer(std::string_view text, char* buffer, size_t capacity) {
    if (capacity > 0) buffer[text.copy(buffer, capacity - 1)] = '\0';
}
