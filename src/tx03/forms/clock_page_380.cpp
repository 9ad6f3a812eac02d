#include "tx03/forms/clock_page_380.h"

#include "res/resource_ids.h"

using namespace clock_keys;

namespace {

// The chip has no external clock input: its frequency passes through a hidden edit, and its hidden
// radio button is never on.
// clang-format off
constexpr CClockPage::FrequencyInput kFrequencies[] = {
    {IDC_ED_LOWOSC,  IDC_SP_LOWOSC,         kLowosc},
    {IDC_ED_IHOSC,   CClockPage::kNoArrows, kInternalOscillator},
    {IDC_ED_EHOSC,   IDC_SP_EHOSC,          kEhosc},
    {IDC_ED_EHCLKIN, CClockPage::kNoArrows, kEhclkin},
};
constexpr CClockPage::ChoiceInput kLists[] = {
    {IDC_CB_PLLSET, kPllset}, {IDC_CB_GEAR, kGear}, {IDC_CB_PRCK_380, kPrck},
};
constexpr CClockPage::ChoiceInput kRadios[] = {
    {IDC_RD_OSCSEL_IHOSC, kOscselIhosc}, {IDC_RD_OSCSEL_EHOSC, kOscselEhosc},
    {IDC_RD_PLLSEL_OSC, kPllselOsc},     {IDC_RD_PLLSEL_PLL, kPllselPll},
    {IDC_RD_FPSEL0_FC_380, kFpsel0Fc},   {IDC_RD_FPSEL0_FGEAR_380, kFpsel0Fgear},
    {IDC_RD_FPSEL1_FC_380, kFpsel1Fc},   {IDC_RD_FPSEL1_FS_380, kFpsel1Fs},
    {IDC_RD_SYSCK_FC, kSysckFc},         {IDC_RD_SYSCK_FS, kSysckFs},
};
constexpr CClockPage::Display kDisplays[] = {
    {IDC_ED_FC_380, &CClock::fc}, {IDC_ED_FPERIPH, &CClock::fperiph}, {IDC_ED_FSYS, &CClock::fsys},
    {IDC_ED_T0, &CClock::t0},     {IDC_ED_FS, &CClock::fs},
};
// clang-format on

}  // namespace

CPageClock380::CPageClock380()
    : CClockPage(IDD_CLOCK_380, {kFrequencies, kLists, kRadios, kDisplays}) {}

void CPageClock380::SetupControls() {
    SetupInternalOscillator();
    CClockPage::SetupControls();
}

// The path of fs is shown, but cannot be chosen.
void CPageClock380::UpdateControlStates() {
    if (!IsReady()) return;
    Radio(IDC_RD_SYSCK_FS).EnableWindow(false);
    Radio(IDC_RD_FPSEL1_FS_380).EnableWindow(false);
    Edit(IDC_ED_LOWOSC).EnableWindow(false);
    Edit(IDC_ED_FS).EnableWindow(false);
}

void CPageClock380::DeriveFrequencies(Lists lists) {
    CClock& clock = Clock();
    clock.fosc = IsOn(IDC_RD_OSCSEL_IHOSC)   ? Hertz(IDC_ED_IHOSC)
                 : IsOn(IDC_RD_OSCSEL_EHOSC) ? Hertz(IDC_ED_EHOSC)
                                             : 0;
    clock.fc = clock.fosc;
    if (IsOn(IDC_RD_PLLSEL_PLL)) {
        clock.fc = MultiplyFrequency(clock.fc, ListValue(lists, IDC_CB_PLLSET, 1));
    }

    const uint64_t lowosc = Hertz(IDC_ED_LOWOSC);
    const uint64_t fgear = DivideFrequency(clock.fc, ListValue(lists, IDC_CB_GEAR, 1));
    clock.fsys = IsOn(IDC_RD_SYSCK_FC) ? fgear : IsOn(IDC_RD_SYSCK_FS) ? lowosc : 0;
    if (IsOn(IDC_RD_FPSEL1_FS_380)) {
        clock.fperiph = lowosc;
    } else {
        const bool geared = IsOn(IDC_RD_FPSEL1_FC_380) && IsOn(IDC_RD_FPSEL0_FGEAR_380);
        clock.fperiph = geared ? fgear : clock.fc;
    }
    clock.t0 = DivideFrequency(clock.fperiph, ListValue(lists, IDC_CB_PRCK_380, 0));
    clock.fs = IsOn(IDC_RD_FPSEL1_FS_380) || IsOn(IDC_RD_SYSCK_FS) ? lowosc : 0;
}
