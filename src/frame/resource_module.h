// Where the plug-in's own file is, and where its resources come from. Paths are in the inner form.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/resources.h"

/// The plug-in module itself.
inline HMODULE g_hInstance = nullptr;
/// The source of the plug-in's resources: the module itself, or a language module in its place.
inline AFX_EXTENSION_MODULE g_extensionModule;

/// Makes the plug-in's resources current until it is destroyed, or until `Restore`.
class CZELKpModuleResource {
public:
    CZELKpModuleResource();
    virtual ~CZELKpModuleResource();
    CZELKpModuleResource(const CZELKpModuleResource&) = delete;
    CZELKpModuleResource& operator=(const CZELKpModuleResource&) = delete;

    void Restore();

private:
    std::optional<HMODULE> m_saved;
};

/// The same for a whole scope: it cannot be ended early.
class CZELKpStaticModuleResource : private CZELKpModuleResource {};

/// Each is empty when the module's file name cannot be had.
std::string ModuleFilePath(HMODULE instance);
std::string ModuleDirectory(HMODULE instance);
std::string GetModulePath();
std::string GetModuleDirectory();

/// Loads "<module name>.<language>.dll" from beside the plug-in; null when it cannot.
HMODULE LoadLanguageResourceDll(uint16_t languageId);
