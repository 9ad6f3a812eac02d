/*
 * Compares how the number readers treat the same text. A table row holds one text and the results
 * expected from five calls, so a row such as 12abc shows at once where the rules part.
 */
#include "frame/number_text.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberText, EachRuleReadsATextItsOwnWay) {
    // Stands for an empty optional; no text in the table reads as 777.
    constexpr int32_t kNone = 777;
    // clang-format off
    const struct {
        const char* text;
        // The whole rule refuses 12abc, while the leading rule takes 12 from it. A value past
        // INT32_MAX, such as 2147483648, becomes 0 in leading and is not clamped.
        int32_t whole, leading;
        // Takes no sign, so +7 and -1 both give 0.
        uint32_t digits;
        // Only a lowercase 0x starts a hex number, and a bad digit spoils it whole: 0x1G is 0, not
        // 1.
        int32_t signedData;
        // A negative value wraps, so -1 reads as 0xFFFFFFFF, and 0x80000000 fits here though it is
        // too large for signedData.
        uint32_t unsignedData;
    } cases[] = {
        {"12",          12,        12,        12,         12,        12},
        {" 250\t",      250,       250,       250,        250,       250},
        {"+7",          7,         7,         0,          7,         7},
        {"-1",          -1,        -1,        0,          -1,        0xFFFFFFFF},
        {"007",         7,         7,         7,          7,         7},
        {"12abc",       kNone,     12,        12,         12,        12},
        {"1 2",         kNone,     1,         1,          1,         1},
        {"",            kNone,     0,         0,          0,         0},
        {"abc",         kNone,     0,         0,          0,         0},
        {"+-1",         kNone,     0,         0,          0,         0},
        {"0x1F",        kNone,     0,         0,          31,        31},
        {"0X1F",        kNone,     0,         0,          0,         0},
        {"0x1G",        kNone,     0,         0,          0,         0},
        {"0x",          kNone,     0,         0,          0,         0},
        {"0x80000000",  kNone,     0,         0,          0,         0x80000000},
        {"0x100000000", kNone,     0,         0,          0,         0},
        {"-2147483648", INT32_MIN, INT32_MIN, 0,          INT32_MIN, 0x80000000},
        {"2147483648",  kNone,     0,         2147483648, 0,         2147483648},
        {"4294967296",  kNone,     0,         0,          0,         0},
    };
    // clang-format on
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(WholeDecimal<int32_t>(expected.text).value_or(kNone), expected.whole);
        EXPECT_EQ(LeadingDecimal<int32_t>(expected.text), expected.leading);
        EXPECT_EQ(LeadingDigits<uint32_t>(expected.text), expected.digits);
        EXPECT_EQ(HexOrDecimal<int32_t>(expected.text), expected.signedData);
        EXPECT_EQ(HexOrDecimal<uint32_t>(expected.text), expected.unsignedData);
    }
    EXPECT_EQ(TextToU64("18446744073709551615"), UINT64_MAX);
    // One above the maximum gives 0, not UINT64_MAX.
    EXPECT_EQ(TextToU64("18446744073709551616"), 0);
}

TEST(NumberText, AHexNumberNeedsNoPrefixButDigits) {
    for (const char* text : {"0x1f", "0x1F", "123", "abc"}) EXPECT_TRUE(IsHexNumber(text)) << text;
    // A prefix needs digits after it, a capital X is no hex digit, and a trailing blank is not
    // skipped.
    for (const char* text : {"", "0x", "0X1F", "1f "}) EXPECT_FALSE(IsHexNumber(text)) << text;
    EXPECT_FALSE(IsHexNumber(nullptr));
}

}  // namespace
