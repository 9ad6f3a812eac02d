#pragma once

#include <memory>

#include "frame/plugin_api.h"

class CZELKpCpuPlugin;

/// What every plug-in object does. plugin_api.h describes the operations.
class CZELKpPluginBase {
public:
    virtual ~CZELKpPluginBase() = default;

    virtual CZELKpPluginBase* AsPluginType1() { return nullptr; }
    virtual CZELKpCpuPlugin* AsCpuPlugin() { return nullptr; }
    virtual CZELKpPluginBase* AsPluginType3() { return nullptr; }
    virtual CZELKpPluginBase* AsPluginType4() { return nullptr; }
    virtual CZELKpPluginBase* AsPluginType5() { return nullptr; }
    virtual CZELKpPluginBase* AsPluginType6() { return nullptr; }

    virtual int Start(const HostInfo* host, const ChipIdentity* chip,
                      const char* descriptionFile) = 0;
    /// Ends by deleting the object.
    virtual void Finish() = 0;

    virtual int GetInterfaceVersion() = 0;
    virtual void GetPluginInfo(PluginInfo* info) = 0;
    virtual int GetIconId() = 0;
    virtual int GetBitmapId() = 0;
    virtual HICON LoadSmallIcon() = 0;
    virtual HBITMAP LoadFormBitmap() = 0;
    virtual int HostCommand(UINT code, UINT param, void* data) = 0;
    virtual void ReservedNotify(int argument) = 0;
    virtual int OpenProject(const char* file) = 0;
    virtual int OpenProjectWithChip(const char* file) = 0;
    virtual int NewProject(int argument) = 0;
    virtual int SaveProject(const char* file) = 0;
    virtual int GenerateSources(const char* outputDirectory) = 0;
    virtual int ReservedCommand(int argument) = 0;
    virtual bool CheckSettings() = 0;
    virtual bool ReservedCheck(int argument) = 0;
    virtual int ReservedRequest(int first, int second) = 0;
};

class CZELKpCpuPlugin : public CZELKpPluginBase {
public:
    CZELKpCpuPlugin* AsCpuPlugin() override { return this; }
};

/// The one plug-in object; null while there is none.
inline CZELKpPluginBase* g_pPlugin = nullptr;

/// Defined by the concrete plug-in.
std::unique_ptr<CZELKpPluginBase> CreatePlugin();
