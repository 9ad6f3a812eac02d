#pragma once

#include "cpu/cortex_m.h"
#include "plexa/chip.h"
#include "plexa/control_elements.h"
#include "plexa/settings.h"

constexpr char kCoreCategory[] = "Core";
/// Within the core category.
constexpr PLEXA::ControlKey kPreemptionKey{"CFG_PREEMPTION", "IDC_ED_PREEMP_BIT"};
constexpr PLEXA::ControlKey kSleepModeKey{"CFG_SLEEP_MODE", "IDC_CHK_SLEEP"};
/// Within its Systick element.
constexpr PLEXA::ControlKey kSysTickLevelKey{"CFG_SYSTICK_INTLVL", "IDC_ED_INTLVL"};
constexpr PLEXA::ControlKey kSysTickUseKey{"CFG_SYSTICK_USE", "IDC_CHK_SYSTICK"};

/// The owner when its child of the key's symbol is a parameter, else null.
const PLEXA::CZELKPlexaElement* WithParameter(const PLEXA::CZELKPlexaElement* owner,
                                              const PLEXA::ControlKey& key);

/// The type through which a document holds its settings description.
class CORVTlnCpuSettingsBase : public PLEXA::CZELKPlexaSettings {};

/// The settings description of a Cortex-M chip.
class CCortexMSettings : public CORVTlnCpuSettingsBase {
public:
    /// Nothing of the previous chip remains.
    void Clear() override;
    void Read(const XmlNode& node, PLEXA::CZELKPlexaElement* reader) override;
    /// Given the path of the chip's description. Here there is nothing to read.
    virtual bool LoadEtherSettings(const char* /*path*/) { return true; }

    CPU::Tellan::CZELKCpuCortexM CoreDefaults() const;
    /// Reads the first entry of exactly that name; false when there is none.
    bool ReadChip(const std::string& chipName, const XmlNode& chips);
    /// 0 for a kind that the chip's entry does not name.
    int PeripheralCount(const std::string& kind) const;

    PLEXA::CZELKPlexaChip chip;
    /// The lists of "SourceGeneration".
    FileList scriptFiles;
    FileList copyFiles;

protected:
    /// Reads "Configurations" and, when that is there, "SourceGeneration".
    void ReadSections(const XmlNode& topLevel);
    std::unique_ptr<PLEXA::CZELKPlexaElement> CreateSpecialCategory(
        const std::string& name) const override;
};
