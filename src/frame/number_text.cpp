#include "frame/number_text.h"

#include <charconv>
#include <limits>

#include "frame/text.h"

namespace {

constexpr std::string_view kHexPrefix = "0x";

void SkipWhiteSpace(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
}

void SkipHexPrefix(std::string_view& text) {
    if (text.size() > kHexPrefix.size() && text.starts_with(kHexPrefix)) {
        text.remove_prefix(kHexPrefix.size());
    }
}

/// Takes the digits from the front of the text.
template <class Integer>
std::optional<Integer> TakeDigits(std::string_view& text, int base, bool negative) {
    uint64_t magnitude = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), magnitude, base);
    uint64_t limit = std::numeric_limits<Integer>::max();
    if (negative && std::is_signed_v<Integer>) ++limit;
    if (error != std::errc() || magnitude > limit) return std::nullopt;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return static_cast<Integer>(negative ? 0 - magnitude : magnitude);
}

template <class Integer>
std::optional<Integer> TakeDecimal(std::string_view& text) {
    SkipWhiteSpace(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    return TakeDigits<Integer>(text, 10, negative);
}

}  // namespace

template <class Integer>
std::optional<Integer> WholeDecimal(std::string_view text) {
    const std::optional<Integer> value = TakeDecimal<Integer>(text);
    SkipWhiteSpace(text);
    return text.empty() ? value : std::nullopt;
}
template std::optional<int32_t> WholeDecimal(std::string_view);
template std::optional<uint32_t> WholeDecimal(std::string_view);
template std::optional<uint64_t> WholeDecimal(std::string_view);

template <class Integer>
Integer LeadingDecimal(std::string_view text) {
    return TakeDecimal<Integer>(text).value_or(0);
}
template int32_t LeadingDecimal(std::string_view);
template uint32_t LeadingDecimal(std::string_view);

template <class Integer>
Integer LeadingDigits(std::string_view text) {
    SkipWhiteSpace(text);
    return TakeDigits<Integer>(text, 10, false).value_or(0);
}
template uint32_t LeadingDigits(std::string_view);

bool IsHexNumber(const char* text) {
    std::string_view digits = text ? text : "";
    SkipHexPrefix(digits);
    return !digits.empty() &&
           digits.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

template <class Integer>
Integer HexNumber(std::string_view text) {
    SkipHexPrefix(text);
    return TakeDigits<Integer>(text, 16, false).value_or(0);
}
template int32_t HexNumber(std::string_view);
template uint32_t HexNumber(std::string_view);

bool IsPrefixedHexNumber(const std::string& text) {
    return text.starts_with(kHexPrefix) && IsHexNumber(text.c_str());
}

std::string SpinTextInDecimal(const std::string& text, int base) {
    return base == 16 && IsPrefixedHexNumber(text) ? U64ToText(HexNumber<uint64_t>(text)) : text;
}

std::optional<bool> WholeBoolean(std::string_view text) {
    const std::string word = Trim(text);
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    return std::nullopt;
}

bool IsExactlyTrue(std::string_view text) {
    return text == "true";
}

std::string IntToString(int value) {
    return std::to_string(value);
}

std::string U64ToText(uint64_t value) {
    return std::to_string(value);
}

uint64_t TextToU64(const std::string& text) {
    return LeadingDigits<uint64_t>(text);
}
