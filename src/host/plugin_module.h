#pragma once

#include <string>

#include "frame/plugin_api.h"
#include "platform/modules.h"

/// The loaded plug-in, reached through its three exports. It is finished and unloaded at the end.
class PluginModule {
public:
    PluginModule() = default;
    ~PluginModule();
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    bool Load(const std::string& file, std::string& error);

    decltype(&GetPluginApi) getApi = nullptr;
    decltype(&ZELKpStartPlugin) start = nullptr;
    decltype(&ZELKpFinishPlugin) finish = nullptr;

private:
    HMODULE m_module = nullptr;
};
