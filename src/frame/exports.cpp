#include <new>

#include "frame/plugin_interface.h"
#include "frame/resource_module.h"

namespace {

/// The object that `ZELKpFinishPlugin` finishes; always `g_pPlugin`.
CZELKpPluginBase* g_pActivePlugin = nullptr;
PluginApiTable g_pluginApi;

enum Reason { DLL_PROCESS_DETACH, DLL_PROCESS_ATTACH };

bool DllMain(HMODULE instance, Reason reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_hInstance = instance;
        return AfxInitExtensionModule(g_extensionModule, instance);
    }
    AfxTermExtensionModule(g_extensionModule);
    return true;
}

/// A shared object cannot refuse to load, so after a failed attach it refuses to start.
const struct ModuleLifetime {
    bool attached = DllMain(ModuleContaining(&g_pluginApi), DLL_PROCESS_ATTACH, nullptr);
    ~ModuleLifetime() { DllMain(g_hInstance, DLL_PROCESS_DETACH, nullptr); }
} g_lifetime;

int ApiGetInterfaceVersion() {
    return g_pPlugin ? g_pPlugin->GetInterfaceVersion() : 0;
}
void ApiGetPluginInfo(PluginInfo* info) {
    if (g_pPlugin) g_pPlugin->GetPluginInfo(info);
}
int ApiGetIconId() {
    return g_pPlugin ? g_pPlugin->GetIconId() : 0;
}
int ApiGetBitmapId() {
    return g_pPlugin ? g_pPlugin->GetBitmapId() : 0;
}
HICON ApiLoadSmallIcon() {
    return g_pPlugin ? g_pPlugin->LoadSmallIcon() : nullptr;
}
HBITMAP ApiLoadFormBitmap() {
    return g_pPlugin ? g_pPlugin->LoadFormBitmap() : nullptr;
}
int ApiHostCommand(UINT code, UINT param, void* data) {
    return g_pPlugin ? g_pPlugin->HostCommand(code, param, data) : 0;
}
void ApiReservedNotify(int argument) {
    if (g_pPlugin) g_pPlugin->ReservedNotify(argument);
}
int ApiOpenProject(const char* file) {
    return g_pPlugin ? g_pPlugin->OpenProject(file) : -1;
}
int ApiOpenProjectWithChip(const char* file) {
    return g_pPlugin ? g_pPlugin->OpenProjectWithChip(file) : -1;
}
int ApiNewProject(int argument) {
    return g_pPlugin ? g_pPlugin->NewProject(argument) : -1;
}
int ApiSaveProject(const char* file) {
    return g_pPlugin ? g_pPlugin->SaveProject(file) : -1;
}
int ApiGenerateSources(const char* outputDirectory) {
    return g_pPlugin ? g_pPlugin->GenerateSources(outputDirectory) : -1;
}
int ApiReservedCommand(int argument) {
    return g_pPlugin ? g_pPlugin->ReservedCommand(argument) : -1;
}
bool ApiCheckSettings() {
    return g_pPlugin && g_pPlugin->CheckSettings();
}
bool ApiReservedCheck(int argument) {
    return g_pPlugin && g_pPlugin->ReservedCheck(argument);
}
int ApiReservedRequest(int first, int second) {
    return g_pPlugin ? g_pPlugin->ReservedRequest(first, second) : -1;
}

}  // namespace

PluginApiTable* GetPluginApi() {
    g_pluginApi = {
        ApiGetInterfaceVersion, ApiGetPluginInfo,       ApiGetIconId,     ApiGetBitmapId,
        ApiLoadSmallIcon,       ApiLoadFormBitmap,      ApiHostCommand,   ApiReservedNotify,
        ApiOpenProject,         ApiOpenProjectWithChip, ApiNewProject,    ApiSaveProject,
        ApiGenerateSources,     ApiReservedCommand,     ApiCheckSettings, ApiReservedCheck,
        ApiReservedRequest,
    };
    return &g_pluginApi;
}

int ZELKpStartPlugin(const HostInfo* host, const ChipIdentity* chip, const char* descriptionFile) {
    if (!g_lifetime.attached) return -1;
    if (!g_pPlugin) {
        try {
            // From here on the object owns itself: its `Finish` deletes it.
            g_pPlugin = CreatePlugin().release();
        } catch (const std::bad_alloc&) {
            return -1;
        }
    }
    g_pActivePlugin = g_pPlugin;
    return g_pPlugin->Start(host, chip, descriptionFile);
}

void ZELKpFinishPlugin() {
    if (!g_pActivePlugin) return;
    g_pActivePlugin->Finish();
    g_pPlugin = g_pActivePlugin = nullptr;
}
