#pragma once

#include "cortexm/core_settings.h"
#include "frame/document_interface.h"

/// The type through which a document holds its values.
class CORVTlnCpuConfigsBase : public CZELKConfigs {
public:
    /// Takes the description's defaults. Null stands for the description that it already has.
    virtual void SetSettings(const CORVTlnCpuSettingsBase* settings) = 0;
};

/// The values of a Cortex-M project, and the CPU element of its file.
class CCortexMConfigs : public CORVTlnCpuConfigsBase {
public:
    /// False, with nothing changed, when the file has no CPU element. False too when that has no
    /// "Core"; the values are then reset.
    bool LoadProject(const char* path, const void* reserved) override;
    /// A CPU element that is already there stays, and the new one follows it.
    bool SaveProject(const char* path, const ProjectVersion* version) override;
    bool ExportProject(const char* path, const ProjectVersion* version) override;
    void Reset() override { core.Reset(); }
    void SetSettings(const CORVTlnCpuSettingsBase* settings) override;

    CPU::Tellan::CZELKCpuCortexM core;

protected:
    /// The description outlives the values.
    explicit CCortexMConfigs(const CCortexMSettings* settings) : m_settings(settings) {}

    const CCortexMSettings& Settings() const { return *m_settings; }

    /// Files of every version are read alike.
    virtual bool ReadVersions(const XmlNode& /*cpu*/) { return true; }
    virtual bool ReadCore(const XmlNode& cpu);
    virtual bool ReadPeripherals(const XmlNode& /*cpu*/) { return true; }
    virtual bool WriteChip(XmlNode& cpu) const;
    virtual bool WriteCore(XmlNode& cpu) const;
    virtual bool WritePeripherals(XmlNode& /*cpu*/) const { return true; }

private:
    const CCortexMSettings* m_settings;
};
