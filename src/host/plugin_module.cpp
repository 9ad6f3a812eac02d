/*
 * Loads the plug-in library and looks up its three exports, which callers then use through the
 * public pointers.
 */
#include "host/plugin_module.h"

namespace {

template <class Function>
bool FindExport(HMODULE module, const char* name, Function& function) {
    function = reinterpret_cast<Function>(GetProcAddress(module, name));
    return function != nullptr;
}

}  // namespace

PluginModule::~PluginModule() {
    // `finish` is code inside the module, so it must run before the unloading. It is null if
    // `Load` did not get as far as finding it.
    if (finish) finish();
    if (m_module) AfxFreeLibrary(m_module);
}

bool PluginModule::Load(const std::string& file, std::string& error) {
    m_module = AfxLoadLibrary(file, &error);
    if (!m_module) return false;
    if (FindExport(m_module, "GetPluginApi", getApi) &&
        FindExport(m_module, "ZELKpStartPlugin", start) &&
        FindExport(m_module, "ZELKpFinishPlugin", finish)) {
        return true;
    }
    error = file + " is no plug-in";
    return false;
}
