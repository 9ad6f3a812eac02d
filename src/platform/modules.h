// Shared objects, and the program itself, as modules. Every path here is native.
#pragma once

#include <string>

struct Module;
using HMODULE = Module*;

/// The module whose code or static data holds the address; null when there is none.
HMODULE ModuleContaining(const void* address);

/// The absolute path under which the module was loaded; empty for null.
std::string GetModuleFileName(HMODULE module);

/// Null when the file cannot be loaded; `error`, if given, then says why. Each load that succeeds
/// needs one `AfxFreeLibrary`.
HMODULE AfxLoadLibrary(const std::string& path, std::string* error = nullptr);
void AfxFreeLibrary(HMODULE module);

/// An export of a module that `AfxLoadLibrary` has loaded; null when there is none of that name.
void* GetProcAddress(HMODULE module, const char* name);
