#include "frame/resource_module.h"

#include "frame/native_path.h"
#include "frame/paths.h"

CZELKpModuleResource::CZELKpModuleResource() : m_saved(AfxGetResourceHandle()) {
    AfxSetResourceHandle(g_extensionModule.hModule);
}

CZELKpModuleResource::~CZELKpModuleResource() {
    Restore();
}

void CZELKpModuleResource::Restore() {
    if (m_saved) AfxSetResourceHandle(*m_saved);
    m_saved.reset();
}

std::string ModuleFilePath(HMODULE instance) {
    return PathFromNative(GetModuleFileName(instance).c_str());
}

std::string ModuleDirectory(HMODULE instance) {
    const std::string path = ModuleFilePath(instance);
    return path.substr(0, path.rfind('\\'));
}

std::string GetModulePath() {
    return ModuleFilePath(g_hInstance);
}

std::string GetModuleDirectory() {
    return ModuleDirectory(g_hInstance);
}

HMODULE LoadLanguageResourceDll(uint16_t languageId) {
    const std::string path = GetModulePath();
    const std::string base = RemoveFileExtension(GetFileName(path));
    return AfxLoadLibrary(NativePath(GetParentDirectory(path) + '\\' + base + '.' +
                                     std::to_string(languageId) + ".dll"));
}
