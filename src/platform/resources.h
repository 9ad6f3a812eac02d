// Finding and loading the resources of modules.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/modules.h"
#include "platform/resource_tables.h"

/// A static object of this class offers a module's tables for as long as the module is loaded.
class ResourceRegistration {
public:
    /// The tables are static data of the module that they belong to.
    explicit ResourceRegistration(const ResourceTables& tables);
    ~ResourceRegistration();
    ResourceRegistration(const ResourceRegistration&) = delete;
    ResourceRegistration& operator=(const ResourceRegistration&) = delete;

private:
    HMODULE m_module;
};

/// Strings and dialogs are sought in the current module first, then along the chain of libraries.
HMODULE AfxGetResourceHandle();
void AfxSetResourceHandle(HMODULE module);

struct AFX_EXTENSION_MODULE {
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

/// Makes the module both handles of the record; false for a null module.
bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& record, HMODULE module);
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& record);

/// Keeps the record's resource module in the chain of libraries for as long as it lives.
class CDynLinkLibrary {
public:
    explicit CDynLinkLibrary(const AFX_EXTENSION_MODULE& record);
    ~CDynLinkLibrary();
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

private:
    HMODULE m_resources;
};

/// In code page 932; empty when there is no such string.
std::string LoadString(unsigned id);

/// Null when there is no such template. Valid while its module stays loaded.
const DialogTemplate* FindDialogTemplate(unsigned id);

struct Image {
    int width = 0;
    int height = 0;
    /// 32 for an icon, whose background is transparent; 24 for a bitmap.
    int bitsPerPixel = 0;
    /// 0xAARRGGBB, row by row from the top.
    std::vector<uint32_t> pixels;
};

/// The background of a bitmap, which has no transparency of its own.
constexpr uint32_t kBitmapBackground = 0xFFFF00FF;

/// Null when the module has no such image.
std::unique_ptr<Image> LoadIcon(HMODULE module, unsigned id);
std::unique_ptr<Image> LoadBitmap(HMODULE module, unsigned id);

/// The values of a module file's version block by sub-block name, in code page 932; empty when the
/// file is no module or has no such block.
std::map<std::string, std::string> GetFileVersionInfo(const std::string& path);
