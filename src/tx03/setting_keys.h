// Which element of a description stands for which value. The defaults and the forms both go by it.
#pragma once

#include "plexa/control_elements.h"
#include "tx03/channels.h"
#include "tx03/clock_model.h"

// clang-format off
namespace clock_keys {

constexpr char kCategory[] = "Clock";
constexpr char kIhoscRange[] = "CFG_TX03_CLOCK_IHOSC";
constexpr char kFsysRange[] = "CFG_TX03_CLOCK_FSYS";

using Frequency = PLEXA::Setting<CClock, uint64_t>;
constexpr Frequency kHiosc   {{"CFG_TX03_CLOCK_HIOSC",   "IDC_ED_HIOSC"},   &CClock::hiosc};
constexpr Frequency kLowosc  {{"CFG_TX03_CLOCK_LOWOSC",  "IDC_ED_LOWOSC"},  &CClock::lowosc};
constexpr Frequency kEhosc   {{"CFG_TX03_CLOCK_EHOSC",   "IDC_ED_EHOSC"},   &CClock::ehosc};
constexpr Frequency kEhclkin {{"CFG_TX03_CLOCK_EHCLKIN", "IDC_ED_EHCLKIN"}, &CClock::ehclkin};

using Choice = PLEXA::Setting<CClock>;
constexpr Choice kPllset       {{"CFG_TX03_CLOCK_PLLSET", "IDC_CB_PLLSET"},        &CClock::pllset};
constexpr Choice kGear         {{"CFG_TX03_CLOCK_GEAR",   "IDC_CB_GEAR"},          &CClock::gear};
constexpr Choice kPrck         {{"CFG_TX03_CLOCK_PRCK",   "IDC_CB_PRCK"},          &CClock::prck};
constexpr Choice kPllselOsc    {{"CFG_TX03_CLOCK_PLLSEL", "IDC_RD_PLLSEL_OSC"},    &CClock::pllsel};
constexpr Choice kPllselPll    {{"CFG_TX03_CLOCK_PLLSEL", "IDC_RD_PLLSEL_PLL"},    &CClock::pllsel};
constexpr Choice kFpsel0Fc     {{"CFG_TX03_CLOCK_FPSEL0", "IDC_RD_FPSEL0_FC"},     &CClock::fpsel0};
constexpr Choice kFpsel0Fgear  {{"CFG_TX03_CLOCK_FPSEL0", "IDC_RD_FPSEL0_FGEAR"},  &CClock::fpsel0};
constexpr Choice kSysckFc      {{"CFG_TX03_CLOCK_SYSCK",  "IDC_RD_SYSCK_FC"},      &CClock::sysck};
constexpr Choice kSysckFs      {{"CFG_TX03_CLOCK_SYSCK",  "IDC_RD_SYSCK_FS"},      &CClock::sysck};
constexpr Choice kFpsel1Fpsel0 {{"CFG_TX03_CLOCK_FPSEL1", "IDC_RD_FPSEL1_FPSEL0"}, &CClock::fpsel1};
constexpr Choice kFpsel1Fc     {{"CFG_TX03_CLOCK_FPSEL1", "IDC_RD_FPSEL1_FC"},     &CClock::fpsel1};
constexpr Choice kFpsel1Fs     {{"CFG_TX03_CLOCK_FPSEL1", "IDC_RD_FPSEL1_FS"},     &CClock::fpsel1};
constexpr Choice kOscselIhosc  {{"CFG_TX03_CLOCK_OSCSEL", "IDC_RD_OSCSEL_IHOSC"},  &CClock::oscsel};
constexpr Choice kOscselEhosc  {{"CFG_TX03_CLOCK_OSCSEL", "IDC_RD_OSCSEL_EHOSC"},  &CClock::oscsel};
constexpr Choice kOscselClkin  {{"CFG_TX03_CLOCK_OSCSEL", "IDC_RD_OSCSEL_CLKIN"},  &CClock::oscsel};

}  // namespace clock_keys

namespace sio_keys {

constexpr char kDeviceId[] = "CFG_DEVID";
constexpr PLEXA::ControlKey kCts{"CFG_HARDFLOW", "IDC_CHK_HARDFLOW"};

using Number = PLEXA::Setting<CSio>;
constexpr Number kLevel  {{"CFG_INTLVL",   "IDC_ED_INTLVL"},   &CSio::interruptLevel};
constexpr Number kTxSize {{"CFG_BUFSZ_TX", "IDC_ED_BUFSZ_TX"}, &CSio::txBufferSize};
constexpr Number kRxSize {{"CFG_BUFSZ_RX", "IDC_ED_BUFSZ_RX"}, &CSio::rxBufferSize};
constexpr Number kXoff   {{"CFG_XOFF_LVL", "IDC_ED_XOFF_LVL"}, &CSio::xoffLevel};
constexpr Number kXon    {{"CFG_XON_LVL",  "IDC_ED_XON_LVL"},  &CSio::xonLevel};

}  // namespace sio_keys

namespace ether_keys {

constexpr PLEXA::ControlKey kUse{"CFG_ETHER_USE", "IDC_CHK_USE"};

using Number = PLEXA::Setting<CEthernet>;
constexpr Number kLevel   {{"CFG_INTLVL",     "IDC_ED_INTLVL"},      &CEthernet::interruptLevel};
constexpr Number kPhyId   {{"CFG_PHYID",      "IDC_ED_PHYID"},       &CEthernet::phyAddress};
constexpr Number kMii     {{"CFG_MII",        "IDC_CB_MII"},         &CEthernet::miiMode};
constexpr Number kPhyMode {{"CFG_PHYMODE",    "IDC_CB_PHY_MODE"},    &CEthernet::phyMode};
constexpr Number kFilter  {{"CFG_FILTERMODE", "IDC_CB_FILTER_MODE"}, &CEthernet::filterMode};
constexpr Number kTxCount {{"CFG_TXBUFFER",   "IDC_ED_TX_BUFFER"},   &CEthernet::txBufferCount};
constexpr Number kRxCount {{"CFG_RXBUFFER",   "IDC_ED_RX_BUFFER"},   &CEthernet::rxBufferCount};

}  // namespace ether_keys
// clang-format on
