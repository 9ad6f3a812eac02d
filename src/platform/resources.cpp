#include "platform/resources.h"

#include <algorithm>

#include "platform/encoding.h"

namespace {

std::map<HMODULE, const ResourceTables*> g_tables;
/// The library added last comes first.
std::vector<HMODULE> g_chain;
HMODULE g_current = nullptr;

template <class Resource>
using Table = std::span<const Resource> ResourceTables::*;

template <class Resource>
const Resource* FindInModule(HMODULE module, Table<Resource> table, unsigned id) {
    const auto registered = g_tables.find(module);
    if (registered == g_tables.end()) return nullptr;
    for (const Resource& resource : registered->second->*table) {
        if (resource.id == id) return &resource;
    }
    return nullptr;
}

template <class Resource>
const Resource* FindAlongChain(Table<Resource> table, unsigned id) {
    if (const Resource* resource = FindInModule(g_current, table, id)) return resource;
    for (HMODULE module : g_chain) {
        if (const Resource* resource = FindInModule(module, table, id)) return resource;
    }
    return nullptr;
}

uint32_t ColourOf(const ImageResource& resource, char symbol, uint32_t background) {
    constexpr uint32_t kOpaque = 0xFF000000;
    for (const PaletteEntry& entry : resource.palette) {
        if (entry.symbol == symbol) return kOpaque | entry.rgb;
    }
    return background;
}

std::unique_ptr<Image> Render(const ImageResource* resource, int bitsPerPixel,
                              uint32_t background) {
    if (!resource) return nullptr;
    auto image = std::make_unique<Image>();
    image->width = resource->size * static_cast<int>(resource->pictures.size());
    image->height = resource->size;
    image->bitsPerPixel = bitsPerPixel;
    const auto size = static_cast<size_t>(resource->size);
    for (size_t row = 0; row < size; ++row) {
        for (const std::string_view picture : resource->pictures) {
            for (const char symbol : picture.substr(row * size, size)) {
                image->pixels.push_back(ColourOf(*resource, symbol, background));
            }
        }
    }
    return image;
}

std::map<std::string, std::string> VersionValues(const ResourceTables& tables) {
    std::map<std::string, std::string> values;
    for (const VersionValue& value : tables.version) {
        values.emplace(value.subBlock, Utf8ToCp932(value.text));
    }
    return values;
}

}  // namespace

ResourceRegistration::ResourceRegistration(const ResourceTables& tables)
    : m_module(ModuleContaining(&tables)) {
    g_tables[m_module] = &tables;
}

ResourceRegistration::~ResourceRegistration() {
    g_tables.erase(m_module);
}

HMODULE AfxGetResourceHandle() {
    return g_current;
}

void AfxSetResourceHandle(HMODULE module) {
    g_current = module;
}

bool AfxInitExtensionModule(AFX_EXTENSION_MODULE& record, HMODULE module) {
    record = {module, module};
    return module != nullptr;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& record) {
    std::erase(g_chain, record.hResource);
    record = {};
}

CDynLinkLibrary::CDynLinkLibrary(const AFX_EXTENSION_MODULE& record)
    : m_resources(record.hResource) {
    g_chain.insert(g_chain.begin(), m_resources);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    const auto place = std::ranges::find(g_chain, m_resources);
    if (place != g_chain.end()) g_chain.erase(place);
}

std::string LoadString(unsigned id) {
    const StringResource* resource = FindAlongChain(&ResourceTables::strings, id);
    return resource ? Utf8ToCp932(resource->text) : std::string();
}

const DialogTemplate* FindDialogTemplate(unsigned id) {
    return FindAlongChain(&ResourceTables::dialogs, id);
}

std::unique_ptr<Image> LoadIcon(HMODULE module, unsigned id) {
    return Render(FindInModule(module, &ResourceTables::icons, id), 32, 0);
}

std::unique_ptr<Image> LoadBitmap(HMODULE module, unsigned id) {
    return Render(FindInModule(module, &ResourceTables::bitmaps, id), 24, kBitmapBackground);
}

std::map<std::string, std::string> GetFileVersionInfo(const std::string& path) {
    for (const auto& [module, tables] : g_tables) {
        if (GetModuleFileName(module) == path) return VersionValues(*tables);
    }

    // The tables of a module are there only while it is loaded.
    std::map<std::string, std::string> values;
    if (HMODULE module = AfxLoadLibrary(path)) {
        if (g_tables.contains(module)) values = VersionValues(*g_tables[module]);
        AfxFreeLibrary(module);
    }
    return values;
}
