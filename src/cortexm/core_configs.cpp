#include "cortexm/core_configs.h"

#include "cortexm/cpu_plugin.h"
#include "cortexm/project_file.h"
#include "cortexm/project_keys.h"
#include "frame/xml_file.h"

namespace {

constexpr char kException[] = "Exception";

void ForEachKey(auto& core, const auto& key) {
    key("CFG_PREEMPTION", core.preemptionBits, 8);
    key("CFG_SYSTICK_USE", core.sysTickUse, true);
    key("CFG_SYSTICK_INTLVL", core.sysTickLevel, 255);
    key("CFG_SLEEP_MODE", core.sleepMode, false);
}

/// Null when the file cannot be read or is no project.
XmlNode* ReadRoot(CQRXXmlReader& file) {
    std::string error;
    return file.Read(error) ? FindProjectRoot(file.tree) : nullptr;
}

void WriteVersions(XmlNode& cpu, const ProjectVersion& version) {
    SetAttribute(cpu, "fileversion", ToXmlText(version.fileVersion));
    SetAttribute(cpu, "pluginversion", ToXmlText(version.pluginVersion));
    if (version.extraName) SetAttribute(cpu, *version.extraName, version.extraValue);
}

}  // namespace

bool CCortexMConfigs::LoadProject(const char* path, const void* /*reserved*/) {
    CQRXXmlReader file(path);
    const XmlNode* root = ReadRoot(file);
    if (!root) return false;
    const XmlNode& cpu = XmlChildOrEmpty(*root, kProjectCpu);
    if (cpu.empty()) return false;

    Reset();
    if (!ReadVersions(cpu) || !ReadCore(cpu)) return false;
    ReadPeripherals(cpu);
    return true;
}

bool CCortexMConfigs::SaveProject(const char* path, const ProjectVersion* version) {
    CQRXXmlReader file(path);
    XmlNode* root = ReadRoot(file);
    if (!root) return false;

    XmlNode& cpu = AppendChild(*root, kProjectCpu);
    WriteVersions(cpu, version ? *version : ProjectVersion());
    WriteChip(cpu);
    WriteCore(cpu);
    WritePeripherals(cpu);
    return WriteXmlFile(path, file.tree);
}

bool CCortexMConfigs::ExportProject(const char* path, const ProjectVersion* version) {
    return SaveProject(path, version);
}

void CCortexMConfigs::SetSettings(const CORVTlnCpuSettingsBase* settings) {
    if (settings) m_settings = static_cast<const CCortexMSettings*>(settings);
    core.Assign(m_settings->CoreDefaults());
}

bool CCortexMConfigs::ReadCore(const XmlNode& cpu) {
    core.Assign(m_settings->CoreDefaults());
    const XmlNode* element = FindXmlChild(cpu, kProjectCore);
    if (!element) return false;

    ForEachKey(core, KeyReader{*element});
    core.exceptions.clear();
    for (const auto& [tag, child] : *element) {
        if (tag == kException) CPU::Tellan::ReadException(child, core.exceptions.emplace_back());
    }
    return true;
}

bool CCortexMConfigs::WriteChip(XmlNode& cpu) const {
    WriteProjectChip(cpu, CpuPlugin().Chip());
    return true;
}

bool CCortexMConfigs::WriteCore(XmlNode& cpu) const {
    XmlNode& element = AppendChild(cpu, kProjectCore);
    ForEachKey(core, KeyWriter{element});
    for (const auto& entry : core.exceptions) {
        CPU::Tellan::WriteException(AppendChild(element, kException), entry);
    }
    return true;
}
