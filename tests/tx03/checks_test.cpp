/*
 * Breaks the configuration rules on purpose and compares the exact messages in their order. New
 * creates a configuration for a chip and hands out the plugin's own values; a test writes
 * offending fields straight into them, and host.Check() returns the reports. Such writes do not
 * recompute the derived frequencies, so fsys and φT0 can be set apart from the inputs.
 */
#include <gtest/gtest.h>

#include "cortexm/cpu_plugin.h"
#include "support/recording_host.h"
#include "tx03/tx03_document.h"

namespace {

// Reported for a level outside the range that the preemption bits allow, at either end: with 3
// bits both 31 and 225 draw it.
const std::string kWindow = "プリエンプション値で決まる割込みレベルを超えています。";
// Equality counts too: against a kernel level of 64, level 64 draws this message and 65 does not.
const std::string kKernel =
    "割込みレベルがカーネル割込みレベルよりも高くなっています。("
    "数値が小さい方がより高い優先レベルとなります。)";

struct Checks : testing::Test {
    // The reference belongs to the document that is current after host.New, so callers take a new
    // one for each configuration. The cast is unchecked and holds only for chips whose document is
    // a CTX03Document.
    CTX03Configs& New(const std::string& chip) {
        host.New(chip);
        return static_cast<CTX03Document&>(*CpuPlugin().document).Values();
    }

    RecordingHost host{RecordingHost::kLinkedIn};
};

// The expected results fit a window from 256 >> bits up to 256 minus that: 32 to 224 for 3 bits. A
// kernel level of 0 sets no limit, while -1 refuses even 96. A level that breaks both rules, as 16
// does against 64, gets the window's message alone.
TEST_F(Checks, TheLevelWindowComesFromTheChipsBitsAndTheKernelsLevel) {
    // clang-format off
    const struct { const char* bits; int kernel; uint32_t level; std::string message; } cases[] = {
        {"3", 0,  32,  ""},      {"3", 0,  31,  kWindow}, {"3",  0,  224, ""},
        {"3", 0,  225, kWindow}, {"3", 64, 64,  kKernel}, {"3",  64, 65,  ""},
        {"3", 64, 16,  kWindow}, {"3", -1, 96,  kKernel}, {"4",  0,  240, ""},
        {"4", 0,  15,  kWindow}, {"99", 0, 255, ""},      {"-1", 0,  128, kWindow},
    };
    // clang-format on
    std::string bits = "3";
    for (const auto& test : cases) {
        // Edit looks for the text now in the description, so bits has to carry the value written
        // in the previous round.
        host.Edit("TMPM380.plexa", "pos=\"" + bits + "\"/",
                  std::string("pos=\"") + test.bits + "\"/");
        bits = test.bits;
        host.integers["CFG_KNLMSKLVL"] = test.kernel;
        CTX03Configs& values = New("TMPM380FYFG");
        // One bit would leave 128 as the sole level and refuse the 32 of the first case, so the
        // window cannot come from this stored field.
        values.core.preemptionBits = 1;
        values.core.sysTickLevel = test.level;
        EXPECT_EQ(host.Check(),
                  test.message.empty() ? Strings{} : Strings{"3 Systick : " + test.message})
            << bits << ' ' << test.kernel << ' ' << test.level;

        values.core.sysTickUse = false;
        EXPECT_EQ(host.Check(), Strings{});
    }
}

TEST_F(Checks, EachChannelRuleNamesItsFirstOffenderInUse) {
    CTX03Configs& values = New("TMPM369FDFG");
    host.integers["CFG_KNLMSKLVL"] = 64;
    for (CSio& sio : values.sio) {
        // Channel 0 breaks rules as well but is not in use, so the reports start at SIO1.
        sio.use = &sio != &values.sio[0];
        sio.interruptLevel = -1;
    }
    values.sio[1].interruptLevel = 64;
    values.sio[0].deviceId = values.sio[3].deviceId = "";
    values.sio[2].xonLevel = 192;
    values.ethernet[0].use = true;
    values.ethernet[0].interruptLevel = 256;
    values.clock.fsys = 80'000'001;
    values.core.sysTickLevel = 0;

    const std::string order =
        " : 受信バッファサイズ > XOFF送信レベル > XON送信レベル になっていません。";
    EXPECT_EQ(host.Check(),
              (Strings{"3 Systick : " + kWindow, "3 fsysは80000000[Hz]以下にしてください。",
                       "3 SIO1 : " + kKernel, "3 SIO3 : デバイスIDが空白です。", "3 SIO2" + order,
                       "3 Ethernet0 : " + kWindow}));
    values.sio[1].rxBufferSize = 192;
    host.TakeMessages();
    EXPECT_EQ(host.Check().at(4), "3 SIO1" + order);
    // One check asks the host for the kernel's level just once, although it compares several
    // levels.
    EXPECT_EQ(host.TakeMessages(), Strings{"?1 CFG_KNLMSKLVL"});
}

// The last upper bound, 1ULL << 32, would become 0 if cut to 32 bits and fall into the first band,
// whose advice would then appear.
TEST_F(Checks, EachBandOfTheSourceAllowsItsOwnMultipliers) {
    // clang-format off
    const struct { const char* chip; uint64_t from, to; std::set<int> allowed; const char* advice; }
    bands[] = {
        {"TMPM369FDFG", 0,          8'000'000,  {6, 10}, "x6, x10"},
        {"TMPM369FDFG", 8'000'001,  10'000'000, {8},     "x8"},
        {"TMPM369FDFG", 10'000'001, 12'000'000, {4, 6},  "x4, x6"},
        {"TMPM369FDFG", 12'000'001, 16'000'000, {3, 5},  "x3, x5"},
        {"TMPM36BFYFG", 0,          8'000'000,  {6, 8},  "x6, x8"},
        {"TMPM36BFYFG", 8'000'001,  10'000'000, {4, 6},  "x4, x6"},
        {"TMPM36BFYFG", 10'000'001, 12'000'000, {4, 5},  "x4, x5"},
        {"TMPM36BFYFG", 12'000'001, 16'000'000, {3, 4},  "x3, x4"},
        {"TMPM36BFYFG", 16'000'001, 1ULL << 32, {3, 4, 5, 6, 8, 10}, ""},
    };
    // clang-format on
    for (const auto& band : bands) {
        CClock& clock = New(band.chip).clock;
        const Strings advice{std::string("3 PLLの逓倍に") + band.advice + "を設定してください。"};
        for (const uint64_t hertz : {band.from, band.to}) {
            // fsys keeps the chip's default, so even 16 MHz with multiplier 10 does not set off
            // the 80 MHz limit.
            clock.oscsel = hertz == band.from ? 1 : 7;
            (hertz == band.from ? clock.ehosc : clock.ehclkin) = hertz;
            for (const int multiplier : {3, 4, 5, 6, 8, 10}) {
                clock.pllset = multiplier;
                EXPECT_EQ(host.Check(), band.allowed.contains(multiplier) ? Strings{} : advice)
                    << band.chip << ' ' << hertz << " x" << multiplier;
            }
        }
        clock.pllset = 99;
        clock.pllsel = 0;
        EXPECT_EQ(host.Check(), Strings{});
    }
}

TEST_F(Checks, TheOtherClockRulesHoldForTheirChipsOnly) {
    const std::string x8 =
        "3 8逓倍を使用する場合、高速発振器の周波数は8000000Hz以下にしてください。";
    const std::string internal =
        "3 クロックソースに内蔵高速発振器(IHOSC)を選択した場合、PLLは使用できません。";
    // t0 stays at the chip's default, which is above 999,999 and so brings the third message for
    // TMPM380FYFG. TMPM366FDFG accepts the same values.
    const auto slow = [](CClock& c) {
        c.pllsel = 0;
        c.gear = 16;
        c.fsys = 999'999;
    };
    const std::tuple<const char*, void (*)(CClock&), Strings> cases[] = {
        {"TMPM361F10FG", [](CClock& c) { c.pllset = 8; }, {x8}},
        {"TMPM364F10FG", [](CClock& c) { c.pllset = 5; }, {x8}},
        {"TMPM364F10FG", [](CClock& c) { c.pllset = 8, c.hiosc = 8'000'000; }, {}},
        {"TMPM330FDFG", [](CClock& c) { c.pllset = 8; }, {}},
        {"TMPM366FDFG", [](CClock& c) { c.oscsel = 0; }, {internal}},
        {"TMPM380FYFG", [](CClock& c) { c.oscsel = 0; }, {internal}},
        {"TMPM380FYFG", [](CClock& c) { c.t0 = c.fsys = 1'000'000, c.gear = 16; }, {}},
        {"TMPM366FDFG", slow, {}},
        {"TMPM380FYFG",
         slow,
         {"3 PLLを使用しない場合は、fgearの1/16は設定しないでください。",
          "3 fsysは1000000[Hz]以上にしてください。",
          "3 φT0<fsysとなるようにプリスケーラを調整してください。"}},
    };
    for (const auto& [chip, set, expected] : cases) {
        set(New(chip).clock);
        EXPECT_EQ(host.Check(), expected) << chip;
    }
}

}  // namespace
