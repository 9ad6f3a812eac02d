#pragma once

#include <memory>
#include <vector>

#include "cortexm/core_configs.h"

/// A note of the document for the host. This plug-in makes none.
struct DocMessage {
    std::string text;
    int value = 0;
};

/// Owns the description and the values, and loads and saves them.
class CORVTlnCpuDocBase : public CZELKpDocument {
public:
    CZELKConfigs* GetConfigs() override { return m_configs.get(); }
    PLEXA::CZELKPlexaSettings* GetSettings() override { return m_settings.get(); }
    void Reset() override;
    bool LoadProject(const char* path) override;
    /// By the extension, which must be exactly "zvn" or "xml".
    bool SaveProject(const char* path) override;
    bool LoadSettings(const char* path) override;

    virtual bool SaveProjectFile(const char* path);
    /// Saves, then puts the style sheet of the host's language beside the file.
    virtual bool ExportXml(const char* path);

    std::vector<DocMessage> messages;

protected:
    // The values point into the description, so they are declared last and go first.
    std::unique_ptr<CORVTlnCpuSettingsBase> m_settings;
    std::unique_ptr<CORVTlnCpuConfigsBase> m_configs;
};
