// Every rule by which a text becomes a number or a truth value, and back.
//
// Where a rule takes a sign and the type is unsigned, a minus negates modulo the type's range.
// The templates exist for int32_t, uint32_t and uint64_t.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The whole text as a decimal number, with an optional sign and white space around it.
template <class Integer>
std::optional<Integer> WholeDecimal(std::string_view text);

/// The decimal number, with an optional sign, that the text begins with after any white space; 0
/// when there is none or it does not fit.
template <class Integer>
Integer LeadingDecimal(std::string_view text);

/// Like `LeadingDecimal`, but a sign is no part of a number.
template <class Integer>
Integer LeadingDigits(std::string_view text);

/// Hexadecimal digits only, with or without "0x" before them. So "123" is one too.
bool IsHexNumber(const char* text);

/// The value of a text that `IsHexNumber` accepts; 0 when it does not fit.
template <class Integer>
Integer HexNumber(std::string_view text);

/// "0x" and hexadecimal digits only.
bool IsPrefixedHexNumber(const std::string& text);

/// The rule of data texts and addresses: `HexNumber` after "0x", `LeadingDecimal` otherwise.
template <class Integer>
Integer HexOrDecimal(const std::string& text) {
    return IsPrefixedHexNumber(text) ? HexNumber<Integer>(text) : LeadingDecimal<Integer>(text);
}

/// An up-down control in base 16 writes "0x00E0" into its edit, which the forms read as decimal.
/// This is the text as they must read it.
std::string SpinTextInDecimal(const std::string& text, int base);

/// The rule of kernel objects and project files: "true", "false", "1" or "0", with white space
/// around it.
std::optional<bool> WholeBoolean(std::string_view text);

/// The rule of control elements.
bool IsExactlyTrue(std::string_view text);

std::string IntToString(int value);
std::string U64ToText(uint64_t value);
uint64_t TextToU64(const std::string& text);
