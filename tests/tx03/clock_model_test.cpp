/*
 * Checks two calculations behind the clock settings: the chip number taken from a chip's name, and
 * the frequencies that CClock derives for such a number. The number picks the formulas, so equal
 * inputs can give different results on two chips. ComputeFrequencies writes its results into the
 * same object that holds the inputs.
 */
#include "tx03/clock_model.h"

#include <gtest/gtest.h>

#include "tx03/chip_number.h"

namespace {

// Chip 366 halves the multiplied clock and drops the fraction: 10,000,001 x 3 / 2 is 15,000,001. A
// divisor of 0 gives 0 instead of a division fault. A multiplier of -1 wraps in 64 bits, so fc
// becomes 2^64 - 10,000,000. Chip 380 ignores sysck here, and the unknown chip 999 keeps the fc it
// had.
TEST(ClockModel, DerivesTheFrequenciesByTheChipsGroup) {
    using Frequencies = std::vector<uint64_t>;
    constexpr uint64_t M = 1'000'000;
    // clang-format off
    const struct { int chip; void (*set)(CClock&); Frequencies expected; } cases[] = {
        //                                                    fosc    fc      fsys    fperiph t0      fs
        {330, [](CClock&) {},                                {10 * M, 10 * M, 10 * M, 10 * M, 5 * M,  32768}},
        {361, [](CClock& c) { c.pllsel = 1; c.gear = 2; },   {10 * M, 40 * M, 20 * M, 20 * M, 10 * M, 32768}},
        {364, [](CClock& c) { c.gear = 2; c.fpsel0 = 0; },   {10 * M, 10 * M, 5 * M,  10 * M, 5 * M,  32768}},
        {330, [](CClock& c) { c.sysck = c.fpsel1 = 1; },     {10 * M, 10 * M, 32768,  10 * M, 32768,  32768}},
        {330, [](CClock& c) { c.gear = c.prck = 0; },        {10 * M, 10 * M, 0,      0,      0,      32768}},
        {366, [](CClock& c) { c.pllsel = 1; },               {10 * M, 20 * M, 20 * M, 20 * M, 10 * M, 0}},
        {366, [](CClock& c) { c.oscsel = 1; c.ehosc = 6; },  {6,      6,      6,      6,      3,      0}},
        {366, [](CClock& c) { c.oscsel = 3; c.fosc = 8; },   {8,      8,      8,      8,      4,      0}},
        {369, [](CClock& c) { c.pllsel = 1; },               {10 * M, 40 * M, 40 * M, 40 * M, 20 * M, 0}},
        {36,  [](CClock& c) { c.oscsel = 2; c.ehclkin = 4; }, {4,     4,      4,      4,      2,      0}},
        {380, [](CClock& c) { c.pllsel = 1; c.gear = 4; c.fpsel0 = 0; c.sysck = 1; },
                                                             {10 * M, 40 * M, 10 * M, 40 * M, 20 * M, 0}},
        {366, [](CClock& c) { c.pllsel = 1; c.pllset = 3; c.ihosc = 10'000'001; },
              {10'000'001, 15'000'001, 15'000'001, 15'000'001, 7'500'000, 0}},
        {330, [](CClock& c) { c.pllsel = 1; c.pllset = c.gear = -1; },
              {10 * M, 18'446'744'073'699'551'616U, 0, 0, 0, 32768}},
        {999, [](CClock& c) { c.fc = 7; },                   {0,      7,      0,      0,      0,      0}},
    };
    // clang-format on
    for (const auto& [chip, set, expected] : cases) {
        CClock c;
        set(c);
        c.ComputeFrequencies(chip);
        EXPECT_EQ((Frequencies{c.fosc, c.fc, c.fsys, c.fperiph, c.t0, c.fs}), expected) << chip;
    }
}

TEST(ChipNumber, IsTheDigitRunAfterThePrefix) {
    // Blanks around the name are dropped, and something must follow the digits, so TMPM330 alone
    // fails. 2147483648 is one more than a 32-bit int can hold and gives -1 as well.
    const std::pair<std::string, int> cases[] = {
        {"TMPM330FDFG", 330},    {" TMPM361F10FG\t", 361},
        {"TMPM36BFYFG", 36},     {"TMPM3H6FWFG", 3},
        {"TMPM330", -1},         {"tmpm330fdfg", -1},
        {"TMPM330FDFG-A", -1},   {"", -1},
        {"TMPM2147483648F", -1}, {"TMPM1" + std::string(100'000, 'A') + '!', -1},
    };
    for (const auto& [name, number] : cases) {
        EXPECT_EQ(ChipNumberOf(name), number) << name.substr(0, 20);
    }
}

}  // namespace
