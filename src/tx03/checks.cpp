// The TX03 document's checks of the settings.
#include <algorithm>

#include "frame/host_link.h"
#include "frame/number_text.h"
#include "frame/resource_module.h"
#include "frame/text.h"
#include "res/resource_ids.h"
#include "tx03/chip_number.h"
#include "tx03/setting_keys.h"
#include "tx03/tx03_document.h"

namespace {

using Findings = std::vector<std::string>;
/// The string that says what is wrong; nothing when the rule holds.
using Violation = std::optional<unsigned>;

/// Which interrupt levels may be used. A smaller number is a higher level.
class LevelRule {
public:
    LevelRule(int preemptionBits, int kernelMaskLevel) : m_kernelMaskLevel(kernelMaskLevel) {
        // Clamping keeps both shifts between 0 and 8. With 3 bits the window is 256 >> 3 = 32 to
        // (255 << 5) & 255 = 224. With 0 bits it is 256 to 0, which no level meets.
        const int bits = std::clamp(preemptionBits, 0, 8);
        m_low = 256 >> bits;
        m_high = (255 << (8 - bits)) & 255;
    }

    /// The SysTick's level is compared unsigned, a channel's signed.
    template <class Level>
    Violation Check(Level level) const {
        // Both ends are allowed. A channel's -1 fails as too low, while the same bits in the
        // unsigned SysTick level fail as too high.
        if (level < static_cast<Level>(m_low) || level > static_cast<Level>(m_high)) {
            return IDS_LEVEL_OUTSIDE_WINDOW;
        }
        // Equality fails too: with a mask of 64, level 64 is refused and 65 passes.
        if (level <= static_cast<Level>(m_kernelMaskLevel)) return IDS_LEVEL_ABOVE_KERNEL;
        return std::nullopt;
    }

private:
    int m_low;
    int m_high;
    int m_kernelMaskLevel;
};

Violation CheckDeviceId(const CSio& sio) {
    if (sio.deviceId.empty()) return IDS_DEVICE_ID_EMPTY;
    return std::nullopt;
}

// Both comparisons are strict. The initial 256, 192 and 64 pass; a receive buffer of 192 with an
// XOFF level of 192 does not.
Violation CheckFlowLevels(const CSio& sio) {
    if (sio.rxBufferSize > sio.xoffLevel && sio.xoffLevel > sio.xonLevel) return std::nullopt;
    return IDS_FLOW_LEVEL_ORDER;
}

/// Reports the first channel in use that breaks the rule.
template <class Channel>
void CheckChannels(Findings& findings, const char* stem, const std::vector<Channel>& channels,
                   const auto& rule) {
    // Unused channels are skipped but still counted, so the third channel is reported as SIO2 even
    // when the first two are off.
    for (int number = 0; number < std::ssize(channels); ++number) {
        if (!channels[number].use) continue;
        if (const Violation violation = rule(channels[number])) {
            findings.push_back(ChannelName(stem, number) + " : " + LoadString(*violation));
            return;
        }
    }
}

// The limit is inclusive and the rows of a chip must rise by it, since the first row that covers
// the source decides. A single multiplier is entered twice, as in {8, 8}.
struct PllRule {
    int chip;
    uint64_t upToHertz;
    int multipliers[2];
    unsigned message;
};

// clang-format off
constexpr PllRule kPllRules[] = {
    // chip  up to Hz    multipliers  message
    {369,    8'000'000,  {6, 10},     IDS_PLL_X6_X10},
    {369,    10'000'000, {8, 8},      IDS_PLL_X8},
    {369,    12'000'000, {4, 6},      IDS_PLL_X4_X6},
    {369,    16'000'000, {3, 5},      IDS_PLL_X3_X5},
    {36,     8'000'000,  {6, 8},      IDS_PLL_X6_X8},
    {36,     10'000'000, {4, 6},      IDS_PLL_X4_X6},
    {36,     12'000'000, {4, 5},      IDS_PLL_X4_X5},
    {36,     16'000'000, {3, 4},      IDS_PLL_X3_X4},
};
// clang-format on

Violation CheckPll(const CClock& clock, int chip) {
    if (clock.pllsel != 1) return std::nullopt;
    if ((chip == 361 || chip == 364) && clock.hiosc > 8'000'000 && clock.pllset > 4) {
        return IDS_PLL_X8_OSCILLATOR;
    }
    // Must come before the table: the table would otherwise judge the multiplier for a source that
    // cannot feed the PLL at all.
    if ((chip == 366 || chip == 380) && clock.oscsel == 0) return IDS_PLL_WITH_IHOSC;

    const uint64_t source = clock.oscsel == 0   ? clock.ihosc
                            : clock.oscsel == 1 ? clock.ehosc
                                                : clock.ehclkin;
    // For chip 369 at 9,000,000 Hz the first row is passed over and the second asks for x8; at
    // exactly 8,000,000 Hz the first row applies. A chip without rows, or a source above its last
    // limit, yields no finding.
    for (const PllRule& rule : kPllRules) {
        if (rule.chip != chip || source > rule.upToHertz) continue;
        if (std::ranges::count(rule.multipliers, clock.pllset) == 0) return rule.message;
        // Without this, a multiplier that suits its own row would be tested against the rows for
        // faster sources.
        break;
    }
    return std::nullopt;
}

std::string LimitMessage(unsigned message, int limit) {
    return FormatString(LoadString(message), {U64ToText(static_cast<uint32_t>(limit))});
}

}  // namespace

// Gathers all findings first, then sends one line for each, and returns true only when there are
// none.
bool CTX03Document::CheckSettings(OutputCallback output) {
    const CTX03Configs& values = Values();
    Findings findings;
    CZELKpModuleResource resources;

    // The window comes from the bits that the chip has, not from those that the project uses.
    const LevelRule levels(static_cast<int>(Settings().CoreDefaults().preemptionBits),
                           AskHostForInteger(kComponentKernel, "CFG_KNLMSKLVL"));
    const auto checkLevel = [&](const auto& channel) {
        return levels.Check(channel.interruptLevel);
    };

    const Violation sysTick = levels.Check(values.core.sysTickLevel);
    // The level is checked in any case but counts only while the SysTick is in use.
    if (values.core.sysTickUse && sysTick) findings.push_back("Systick : " + LoadString(*sysTick));
    CheckClock(findings);
    CheckChannels(findings, kSio, values.sio, checkLevel);
    // Each call reports at most one channel, so separate calls let a channel's level, device ID
    // and flow levels all be reported in one run.
    CheckChannels(findings, kSio, values.sio, CheckDeviceId);
    CheckChannels(findings, kSio, values.sio, CheckFlowLevels);
    CheckChannels(findings, kEthernet, values.ethernet, checkLevel);
    // Every LoadString has run by now and the findings hold finished text, so the output below
    // needs no resources.
    resources.Restore();

    for (const std::string& finding : findings) SendOutputLine(output, kOutputDetail, finding);
    return findings.empty();
}

void CTX03Document::CheckClock(Findings& findings) {
    const CClock& clock = Values().clock;
    const int chip = GetChipNumber();
    int lower = 0;
    int upper = 0;
    Settings().GetClockRange(clock_keys::kFsysRange, lower, upper);

    if (clock.fsys > static_cast<uint64_t>(upper)) {
        findings.push_back(LimitMessage(IDS_FSYS_TOO_HIGH, upper));
    }
    if (const Violation pll = CheckPll(clock, chip)) findings.push_back(LoadString(*pll));

    // The upper limit and the PLL rules apply to every chip, the rest to the 380 alone.
    if (chip != 380) return;
    if (clock.pllsel == 0 && clock.gear == 16) {
        findings.push_back(LoadString(IDS_GEAR_16_WITHOUT_PLL));
    }
    if (clock.fsys < static_cast<uint64_t>(lower)) {
        findings.push_back(LimitMessage(IDS_FSYS_TOO_LOW, lower));
    }
    if (clock.t0 > clock.fsys) findings.push_back(LoadString(IDS_T0_ABOVE_FSYS));
}
