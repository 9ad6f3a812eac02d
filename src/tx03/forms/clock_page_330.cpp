#include "tx03/forms/clock_page_330.h"

#include "res/resource_ids.h"

using namespace clock_keys;

namespace {

constexpr CClockPage::ChoiceInput kSysckFsRadio{IDC_RD_SYSCK_FS, kSysckFs};
constexpr CClockPage::ChoiceInput kFpsel1FsRadio{IDC_RD_FPSEL1_FS, kFpsel1Fs};

// clang-format off
constexpr CClockPage::FrequencyInput kFrequencies[] = {
    {IDC_ED_HIOSC,  IDC_SP_HIOSC,  kHiosc},
    {IDC_ED_LOWOSC, IDC_SP_LOWOSC, kLowosc},
};
constexpr CClockPage::ChoiceInput kLists[] = {
    {IDC_CB_PLLSET, kPllset}, {IDC_CB_GEAR, kGear}, {IDC_CB_PRCK, kPrck},
};
constexpr CClockPage::ChoiceInput kRadios[] = {
    {IDC_RD_PLLSEL_OSC, kPllselOsc},       {IDC_RD_PLLSEL_PLL, kPllselPll},
    {IDC_RD_FPSEL0_FC, kFpsel0Fc},         {IDC_RD_FPSEL0_FGEAR, kFpsel0Fgear},
    {IDC_RD_SYSCK_FC, kSysckFc},           kSysckFsRadio,
    {IDC_RD_FPSEL1_FPSEL0, kFpsel1Fpsel0}, kFpsel1FsRadio,
};
constexpr CClockPage::Display kDisplays[] = {
    {IDC_ED_FC, &CClock::fc}, {IDC_ED_FPERIPH, &CClock::fperiph}, {IDC_ED_FSYS, &CClock::fsys},
    {IDC_ED_T0, &CClock::t0}, {IDC_ED_FS, &CClock::fs},
};
// clang-format on

}  // namespace

CPageClock330::CPageClock330()
    : CClockPage(IDD_CLOCK_330, {kFrequencies, kLists, kRadios, kDisplays}) {}

void CPageClock330::SaveData() {
    CClockPage::SaveData();
    if (IsReady()) Clock().fosc = Clock().hiosc;
}

// An activation enables every control; only these two then follow the description.
void CPageClock330::UpdateControlStates() {
    if (!IsReady()) return;
    for (const auto& [id, setting] : {kSysckFsRadio, kFpsel1FsRadio}) {
        if (const auto* element = PLEXA::FindRadioButton(Category(), setting.key)) {
            Radio(id).EnableWindow(element->enable);
        }
    }
}

void CPageClock330::DeriveFrequencies(Lists lists) {
    CClock& clock = Clock();
    clock.fs = Hertz(IDC_ED_LOWOSC);
    clock.fc = Hertz(IDC_ED_HIOSC);
    if (IsOn(IDC_RD_PLLSEL_PLL)) {
        clock.fc = MultiplyFrequency(clock.fc, ListValue(lists, IDC_CB_PLLSET, 1));
    }

    const uint64_t fgear = DivideFrequency(clock.fc, ListValue(lists, IDC_CB_GEAR, 1));
    clock.fperiph = IsOn(IDC_RD_FPSEL0_FGEAR) ? fgear : clock.fc;
    clock.fsys = IsOn(IDC_RD_SYSCK_FC) ? fgear : clock.fs;
    clock.t0 = IsOn(IDC_RD_FPSEL1_FPSEL0)
                   ? DivideFrequency(clock.fperiph, ListValue(lists, IDC_CB_PRCK, 0))
                   : clock.fs;
}
