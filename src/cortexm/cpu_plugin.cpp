// The start of the plug-in object, and what it tells of itself.
#include "cortexm/cpu_plugin.h"

#include "frame/native_path.h"
#include "frame/resource_module.h"
#include "frame/text.h"
#include "platform/encoding.h"
#include "platform/message_box.h"
#include "res/resource_ids.h"

namespace {

std::string OrEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace

CORVTlnCpuBase::CORVTlnCpuBase(std::string guid) : m_guid(std::move(guid)) {
    descriptionReader = &m_description;
}

int CORVTlnCpuBase::Start(const HostInfo* host, const ChipIdentity* chip,
                          const char* descriptionFile) {
    hostFrame = host->hostFrame;
    languageId = static_cast<uint16_t>(host->languageId);
    rootDirectory = PathFromNative(host->rootDirectory);
    configDirectory = PathFromNative(host->configDirectory);
    SetChip({OrEmpty(chip->vendor), OrEmpty(chip->chipName), OrEmpty(chip->target)});

    LoadLanguageModule();
    m_version = CQRXFileVersion::Read(GetModulePath().c_str());
    LoadInstallation(descriptionFile);
    return 0;
}

void CORVTlnCpuBase::SetChip(ProjectChip chip) {
    m_chip = std::move(chip);
    m_displayName = m_chip.name;
    if (m_chip.target != kNoTarget) m_displayName += '(' + m_chip.target + ')';
}

void CORVTlnCpuBase::LoadLanguageModule() {
    FreeLanguageModule();
    if (languageId != kLanguageJapanese) m_languageModule = LoadLanguageResourceDll(languageId);
    if (m_languageModule) g_extensionModule = {m_languageModule, m_languageModule};
    m_resourceLibrary.emplace(g_extensionModule);
}

void CORVTlnCpuBase::FreeLanguageModule() {
    m_resourceLibrary.reset();
    g_extensionModule = {g_hInstance, g_hInstance};
    if (m_languageModule) AfxFreeLibrary(m_languageModule);
    m_languageModule = nullptr;
}

void CORVTlnCpuBase::LoadInstallation(const char* descriptionFile) {
    // A path that begins with a macro is not relative to the current directory.
    const std::string file = OrEmpty(descriptionFile);
    const std::string path =
        file.starts_with("$(") ? PathFromEntry(file) : PathFromNative(descriptionFile);

    std::string error;
    if (!m_description.Load(path.c_str(), error)) {
        CZELKpModuleResource resources;
        const std::string format = Cp932ToUtf8(LoadString(IDS_FILE_ERROR));
        resources.Restore();
        AfxMessageBox(FormatString(format, {NativePath(m_description.path), error}),
                      MB_ICONEXCLAMATION);
    }
    LoadChipCatalogue(error, m_description.chipFile.c_str(), m_catalogue);
}

void CORVTlnCpuBase::GetPluginInfo(PluginInfo* info) {
    *info = {GetDisplayName(),
             m_version.ProductName.c_str(),
             m_version.FileVersion.c_str(),
             m_version.FileDescription.c_str(),
             m_version.LegalCopyright.c_str(),
             m_guid.c_str()};
}

int CORVTlnCpuBase::GetIconId() {
    return IDI_PLUGIN;
}

int CORVTlnCpuBase::GetBitmapId() {
    return IDB_FORM_IMAGES;
}

HICON CORVTlnCpuBase::LoadSmallIcon() {
    const CZELKpStaticModuleResource resources;
    return LoadIcon(g_hInstance, IDI_PLUGIN).release();
}

HBITMAP CORVTlnCpuBase::LoadFormBitmap() {
    const CZELKpStaticModuleResource resources;
    return LoadBitmap(g_hInstance, IDB_FORM_IMAGES).release();
}

const CatalogueChip* CORVTlnCpuBase::FindListedChip() const {
    const auto chip = m_catalogue.FindChip(m_chip.name);
    return chip == m_catalogue.chips.end() ? nullptr : &*chip;
}

bool CORVTlnCpuBase::GetInitProjectFile(std::string& file) const {
    if (const CatalogueChip* chip = FindListedChip()) {
        const auto target = chip->FindTarget(m_chip.target);
        if (target != chip->targets.end()) file = target->initProject;
    }
    return true;
}

std::string CORVTlnCpuBase::GetCatalogueCoreName() const {
    const CatalogueChip* chip = FindListedChip();
    return chip ? chip->owner->core : std::string();
}
