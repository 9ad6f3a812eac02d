#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "frame/plugin_api.h"

namespace PLEXA {
class CZELKPlexaSettings;
}

/// The attributes of a project's CPU element.
struct ProjectVersion {
    int32_t fileVersion = 300;
    int32_t pluginVersion = 100;
    std::optional<std::string> extraName;
    std::string extraValue;
};

/// What the user has set for a project. Paths, here and below, are in the inner form.
class CZELKConfigs {
public:
    virtual ~CZELKConfigs() = default;

    virtual bool LoadProject(const char* path, const void* reserved) = 0;
    /// Appends to the file that the host has written. `version` may be null.
    virtual bool SaveProject(const char* path, const ProjectVersion* version) = 0;
    virtual bool ExportProject(const char* path, const ProjectVersion* version) = 0;
    virtual void Reset() = 0;
};

/// The open project: its values, and the description of what may be set.
class CZELKpDocument {
public:
    virtual ~CZELKpDocument() = default;

    virtual CZELKConfigs* GetConfigs() = 0;
    virtual PLEXA::CZELKPlexaSettings* GetSettings() = 0;
    /// Runs once, right after construction.
    virtual CZELKConfigs* CreateModel() = 0;
    virtual void Reset() = 0;
    virtual bool LoadProject(const char* path) = 0;
    virtual bool SaveProject(const char* path) = 0;
    virtual bool LoadSettings(const char* path) = 0;
    virtual int GenerateSources(const char* outputFolder, OutputCallback output) = 0;
    virtual int ReservedCommand(int argument, OutputCallback output) = 0;
    virtual bool ReservedCheck(int argument, OutputCallback output) = 0;
    virtual bool CheckSettings(OutputCallback output) = 0;
    /// The arguments are the fields of a `ParamRequest`. Not 0 when the request is answered.
    virtual int GetParam(const char* name, int type, int index, int operation, void* value,
                         CZELKpApp* origin) = 0;
    virtual int PeripheralRequest(PeriphRequest* request) = 0;
};
