#include "tx03/forms/clock_page_366.h"

#include "res/resource_ids.h"
#include "tx03/chip_number.h"

using namespace clock_keys;

namespace {

// clang-format off
constexpr CClockPage::FrequencyInput kFrequencies[] = {
    {IDC_ED_IHOSC,   CClockPage::kNoArrows, kInternalOscillator},
    {IDC_ED_EHOSC,   IDC_SP_EHOSC,          kEhosc},
    {IDC_ED_EHCLKIN, IDC_SP_EHCLKIN,        kEhclkin},
};
constexpr CClockPage::ChoiceInput kLists[] = {
    {IDC_CB_PLLSET, kPllset}, {IDC_CB_GEAR, kGear}, {IDC_CB_PRCK, kPrck},
};
constexpr CClockPage::ChoiceInput kRadios[] = {
    {IDC_RD_OSCSEL_IHOSC, kOscselIhosc}, {IDC_RD_OSCSEL_EHOSC, kOscselEhosc},
    {IDC_RD_OSCSEL_CLKIN, kOscselClkin},
    {IDC_RD_PLLSEL_OSC, kPllselOsc},     {IDC_RD_PLLSEL_PLL, kPllselPll},
    {IDC_RD_FPSEL0_FC, kFpsel0Fc},       {IDC_RD_FPSEL0_FGEAR, kFpsel0Fgear},
};
constexpr CClockPage::Display kDisplays[] = {
    {IDC_ED_FC, &CClock::fc}, {IDC_ED_FPERIPH, &CClock::fperiph}, {IDC_ED_FSYS, &CClock::fsys},
    {IDC_ED_T0, &CClock::t0},
};
// clang-format on

}  // namespace

CPageClock366::CPageClock366()
    : CClockPage(IDD_CLOCK_366, {kFrequencies, kLists, kRadios, kDisplays}) {}

void CPageClock366::DoDataExchange() {
    CClockPage::DoDataExchange();
    DDX_Control(IDC_ST_HALF, m_halfLabel);
}

void CPageClock366::SetupControls() {
    m_halfLabel.ShowWindow(HalvesPllOutput(GetChipNumber()) ? SW_SHOW : SW_HIDE);
    SetupInternalOscillator();
    CClockPage::SetupControls();
}

void CPageClock366::DeriveFrequencies(Lists lists) {
    CClock& clock = Clock();
    clock.fosc = IsOn(IDC_RD_OSCSEL_IHOSC)   ? Hertz(IDC_ED_IHOSC)
                 : IsOn(IDC_RD_OSCSEL_EHOSC) ? Hertz(IDC_ED_EHOSC)
                 : IsOn(IDC_RD_OSCSEL_CLKIN) ? Hertz(IDC_ED_EHCLKIN)
                                             : 0;
    clock.fc = clock.fosc;
    if (IsOn(IDC_RD_PLLSEL_PLL)) {
        clock.fc = MultiplyFrequency(clock.fc, ListValue(lists, IDC_CB_PLLSET, 1));
        if (HalvesPllOutput(GetChipNumber())) clock.fc /= 2;
    }
    clock.fsys = DivideFrequency(clock.fc, ListValue(lists, IDC_CB_GEAR, 1));
    clock.fperiph = IsOn(IDC_RD_FPSEL0_FGEAR) ? clock.fsys : clock.fc;
    clock.t0 = DivideFrequency(clock.fperiph, ListValue(lists, IDC_CB_PRCK, 0));
}
