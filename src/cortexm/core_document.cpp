#include "cortexm/core_document.h"

#include "cortexm/generation.h"

namespace {

using CPU::Tellan::CZELKCpuCortexM;

struct Query : ParamReply {
    const CZELKCpuCortexM& core;
    const CCortexMSettings& settings;
    /// The entry at the request's index; null outside the table.
    const CZELKCpuCortexM::Exception* exception;
};

constexpr ParamAnswer kRefused = ParamAnswer::Refused;

// clang-format off
constexpr Param<Query> kCoreParams[] = {
    {"CFG_PREEMPTION",      [](auto& q) { return q.Integer(q.core.preemptionBits); }},
    {"CFG_PREEMPTION_MAX",  [](auto& q) {
        return q.Integer(q.settings.CoreDefaults().preemptionBits); }},
    {"CFG_SYSTICK_USE",     [](auto& q) { return q.Integer(q.core.sysTickUse); }},
    {"CFG_SYSTICK_INTLVL",  [](auto& q) { return q.Integer(q.core.sysTickLevel); }},
    {"CFG_SYSTICK_INTNO",   [](auto& q) { return q.Integer(q.core.sysTickIsr.interruptNumber); }},
    {"CFG_SYSTICK_ISR",     [](auto& q) { return q.Text(q.core.sysTickIsr.serviceRoutine); }},
    {"CFG_SYSTICK_EXINF",   [](auto& q) { return q.Text(q.core.sysTickIsr.extendedInfo); }},
    {"CFG_SYSTICK_INIT",    [](auto& q) { return q.Text(q.core.sysTickDriver.initRoutine); }},
    {"CFG_SLEEP_MODE",      [](auto& q) { return q.Integer(q.core.sleepMode); }},
    {"CFG_INTNOMAX",        [](auto& q) { return q.Integer(q.core.interruptNumberLimit); }},
    {"CFG_EXCEPTION_COUNT", [](auto& q) { return q.Integer(q.core.exceptions.size()); }},
    {"CFG_EXCEPTION_INTNO", [](auto& q) {
        return q.exception ? q.Integer(q.exception->no) : kRefused; }},
    {"CFG_EXCEPTION_DEFHDR", [](auto& q) {
        return q.exception ? q.Text(q.exception->defaultHandler) : kRefused; }},
    {"CFG_EXCEPTION_HDR",   [](auto& q) {
        return q.exception ? q.Text(q.exception->hdr) : kRefused; }},
    {"CFG_PERIPH_MPU",      [](auto& q) { return q.Integer(q.settings.PeripheralCount("mpu")); }},
    {"CFG_PERIPH_FPU",      [](auto& q) { return q.Integer(q.settings.PeripheralCount("fpu")); }},
    {"CFG_FLASH_LOC",       [](auto& q) { return q.Integer(q.settings.chip.flashLocation); }},
    {"CFG_FLASH_SIZE",      [](auto& q) { return q.Integer(q.settings.chip.flashSize); }},
    {"CFG_SRAM_LOC",        [](auto& q) { return q.Integer(q.settings.chip.sramLocation); }},
    {"CFG_SRAM_SIZE",       [](auto& q) { return q.Integer(q.settings.chip.sramSize); }},
};
// clang-format on

}  // namespace

int CCortexMDocument::GenerateSources(const char* outputFolder, OutputCallback output) {
    RunFileLists(CoreSettings(), output, outputFolder);
    if (Core().sysTickUse) RunFileLists(Core().sysTickDriver, output, outputFolder);
    RunFileLists(CoreSettings().chip, output, outputFolder);
    return 0;
}

void CCortexMDocument::DeleteModel() {
    m_configs.reset();
    m_settings.reset();
}

ParamAnswer CCortexMDocument::GetCpuParam(const char* name, int type, int index, int /*operation*/,
                                          void* value) {
    const Query query{{type, value}, Core(), CoreSettings(), EntryAt(Core().exceptions, index)};
    return LookUpParam(kCoreParams, name, query);
}

const CCortexMSettings& CCortexMDocument::CoreSettings() const {
    return static_cast<const CCortexMSettings&>(*m_settings);
}

const CZELKCpuCortexM& CCortexMDocument::Core() const {
    return static_cast<const CCortexMConfigs&>(*m_configs).core;
}
