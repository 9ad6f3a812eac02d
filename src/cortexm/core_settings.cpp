#include "cortexm/core_settings.h"

#include "frame/xml_node.h"
#include "platform/ui/feedback.h"
#include "plexa/peripheral_categories.h"

using namespace PLEXA;

const CZELKPlexaElement* WithParameter(const CZELKPlexaElement* owner, const ControlKey& key) {
    const CZELKPlexaElement* child = FindChild(owner, key.symbol);
    return child && child->AsParameter() ? owner : nullptr;
}

void CCortexMSettings::Clear() {
    chip.Clear();
    chip.name.clear();
    chip.port.clear();
    scriptFiles.clear();
    copyFiles.clear();
    CORVTlnCpuSettingsBase::Clear();
}

void CCortexMSettings::Read(const XmlNode& node, CZELKPlexaElement* reader) {
    parent = reader;
    const CWaitCursor wait;
    try {
        chip.Clear();
        chip.SetDefaults();
        ReadSections(node);
    } catch (const std::exception&) {
        // A description counts as far as it could be read.
    }
}

void CCortexMSettings::ReadSections(const XmlNode& topLevel) {
    if (!ReadConfigurations(topLevel)) return;
    scriptFiles.clear();
    copyFiles.clear();
    ReadFileLists(XmlChildOrEmpty(topLevel, "SourceGeneration"), scriptFiles, copyFiles);
}

std::unique_ptr<CZELKPlexaElement> CCortexMSettings::CreateSpecialCategory(
    const std::string& name) const {
    return name == kCoreCategory ? std::make_unique<CZELKPlexaCortexM>() : nullptr;
}

CPU::Tellan::CZELKCpuCortexM CCortexMSettings::CoreDefaults() const {
    CPU::Tellan::CZELKCpuCortexM record;
    const auto* core = FindChildAs<CZELKPlexaCategory>(this, kCoreCategory);

    if (const auto* bits = FindSpinBox(WithParameter(core, kPreemptionKey), kPreemptionKey)) {
        record.preemptionBits = bits->pos;
    }
    if (const auto* sleep = FindCheckBox(WithParameter(core, kSleepModeKey), kSleepModeKey)) {
        record.sleepMode = sleep->checked;
    }
    const auto* limit = FindChildAs<CZELKPlexaParameter>(core, "CFG_INTNOMAX");
    if (limit && limit->children.empty()) record.interruptNumberLimit = DataAsInt(*limit);

    if (const auto* sysTick = FindChildAs<CZELKPlexaSystick>(core, CZELKPlexaSystick::kName)) {
        if (const auto* level =
                FindSpinBox(WithParameter(sysTick, kSysTickLevelKey), kSysTickLevelKey)) {
            record.sysTickLevel = level->pos;
        }
        record.sysTickIsr.Assign(sysTick->isr);
        record.sysTickDriver.Assign(sysTick->driver);
    }
    return record;
}

bool CCortexMSettings::ReadChip(const std::string& chipName, const XmlNode& chips) {
    for (const auto& [tag, entry] : chips) {
        if (tag == "chip" && AttributeText(entry, "name") == chipName) {
            chip.Read(entry, this);
            return true;
        }
    }
    return false;
}

int CCortexMSettings::PeripheralCount(const std::string& kind) const {
    const auto count = chip.peripheralCounts.find(kind);
    return count == chip.peripheralCounts.end() ? 0 : count->second;
}
