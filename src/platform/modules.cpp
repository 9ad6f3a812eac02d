#include "platform/modules.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>
#include <map>

#include "platform/files.h"

struct Module {
    std::string path;
    void* library = nullptr;
};

namespace {

/// By the loader's name for them. Entries stay for good, so that a handle never dangles.
std::map<std::string, Module> g_modules;

std::string ProgramPath() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

HMODULE ModuleOf(const link_map& loaded) {
    const std::string name = loaded.l_name;
    const auto [entry, isNew] = g_modules.try_emplace(name);
    // A module is first seen while it loads: a later change of directory cannot mislead us.
    if (isNew) entry->second.path = name.empty() ? ProgramPath() : AbsolutePath(name);
    return &entry->second;
}

}  // namespace

HMODULE ModuleContaining(const void* address) {
    Dl_info info{};
    void* loaded = nullptr;
    if (dladdr1(address, &info, &loaded, RTLD_DL_LINKMAP) == 0) return nullptr;
    return ModuleOf(*static_cast<link_map*>(loaded));
}

std::string GetModuleFileName(HMODULE module) {
    return module ? module->path : std::string();
}

HMODULE AfxLoadLibrary(const std::string& path, std::string* error) {
    void* library = dlopen(AbsolutePath(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    link_map* loaded = nullptr;
    if (!library || dlinfo(library, RTLD_DI_LINKMAP, &loaded) != 0) {
        if (error) *error = dlerror();
        return nullptr;
    }
    HMODULE module = ModuleOf(*loaded);
    module->library = library;
    return module;
}

void AfxFreeLibrary(HMODULE module) {
    dlclose(module->library);
}

void* GetProcAddress(HMODULE module, const char* name) {
    return dlsym(module->library, name);
}
