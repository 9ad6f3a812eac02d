#pragma once

#include <optional>

#include "cortexm/project_file.h"
#include "frame/chip_catalogue.h"
#include "frame/document_interface.h"
#include "frame/file_version.h"
#include "frame/gui/forms.h"
#include "frame/host_link.h"
#include "frame/plugin_file.h"
#include "frame/plugin_interface.h"
#include "platform/resources.h"

/// The plug-in object of a Cortex-M chip series. Its operations take the host's native paths; from
/// there on every path is in the inner form.
class CORVTlnCpuBase : public CZELKpCpuPlugin, public CZELKpApp {
public:
    int Start(const HostInfo* host, const ChipIdentity* chip, const char* descriptionFile) override;

    int GetInterfaceVersion() override { return 110; }
    void GetPluginInfo(PluginInfo* info) override;
    int GetIconId() override;
    int GetBitmapId() override;
    HICON LoadSmallIcon() override;
    HBITMAP LoadFormBitmap() override;
    int HostCommand(UINT code, UINT param, void* data) override;
    void ReservedNotify(int /*argument*/) override {}
    int OpenProject(const char* file) override;
    int OpenProjectWithChip(const char* file) override;
    int NewProject(int /*argument*/) override { return OpenProject(nullptr); }
    int SaveProject(const char* file) override;
    int GenerateSources(const char* outputDirectory) override;
    int ReservedCommand(int argument) override;
    bool CheckSettings() override;
    bool ReservedCheck(int argument) override;
    int ReservedRequest(int /*first*/, int /*second*/) override { return 0; }

    virtual CZELKConfigs* CreateDocument() = 0;
    virtual void DeleteDocument() = 0;
    virtual const char* GetDisplayName() const { return m_displayName.c_str(); }
    virtual bool CreateForms();
    /// False when the catalogue does not list the chip, or its description does not load.
    virtual bool LoadChipSettings();
    /// A file that cannot be read leaves `chip` as it is.
    virtual void ReadChipFromProject(const char* path, ProjectChip& chip);

    const ProjectChip& Chip() const { return m_chip; }
    /// The template project of the chip's target, relative to the module's folder. `file` stays as
    /// it is when the catalogue does not list the target. Always true.
    bool GetInitProjectFile(std::string& file) const;
    /// Empty when the catalogue does not list the chip.
    std::string GetCatalogueCoreName() const;
    std::string GetCpuCoreName() const { return GetCatalogueCoreName(); }

    GUI::CZELKpFormManager forms;

protected:
    explicit CORVTlnCpuBase(std::string guid);

    /// Afterwards the resources come from the plug-in module again.
    void FreeLanguageModule();

private:
    void SetChip(ProjectChip chip);
    void LoadLanguageModule();
    void LoadInstallation(const char* descriptionFile);
    const CatalogueChip* FindListedChip() const;

    /// False, with nothing done, when the present project is still being worked on.
    bool CloseProject();
    void LoadProjectAndForms(const char* file);

    bool CopyInitProjectPath(char* buffer, UINT size) const;

    std::string m_guid;
    HMODULE m_languageModule = nullptr;
    std::optional<CDynLinkLibrary> m_resourceLibrary;
    CQRXFileVersion m_version;
    ProjectChip m_chip;
    std::string m_displayName;
    ChipCatalogue m_catalogue;
    CZELKpPluginFileCpu m_description;
};

/// `g_pPlugin`, which must exist.
inline CORVTlnCpuBase& CpuPlugin() {
    return static_cast<CORVTlnCpuBase&>(*g_pPlugin);
}
