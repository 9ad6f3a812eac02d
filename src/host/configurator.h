#pragma once

#include "cortexm/project_file.h"
#include "host/host_frame.h"
#include "host/installation.h"
#include "host/plugin_module.h"
#include "host/project_text.h"

struct HostOptions {
    std::string root;
    unsigned language = kLanguageJapanese;
    Parameters parameters = {{"CFG_BRENN_AVAILABLE", "1"}};
};

/// The host without its face: one plug-in and one project, for the batch commands and the window
/// alike. Where an operation answers false and leaves `error` empty, a message box has said why.
class Configurator {
public:
    /// Needs a `QApplication`.
    bool Load(const HostOptions& options, std::string& error);

    /// From the target's template project, if it has one.
    bool New(const std::string& chip, const std::string& target, std::string& error);
    /// With the chip that the file names.
    bool Open(const std::string& file, std::string& error);
    /// A file, chip or target that is refused leaves the earlier project open. But when the plug-in
    /// fails to read one of its own files, there is no project afterwards.
    bool HasProject() const { return m_project.has_value(); }

    // These need a project.

    /// The file is replaced only by a complete new one. A failure leaves its folder as it was.
    bool Save(const std::string& file, std::string& error);
    /// The CPU element that a save would write now; nothing when it cannot be had.
    std::optional<std::string> Snapshot() const;
    /// Creates the folder. A file that fails is told in the output lines, not in the result.
    bool Generate(const std::string& folder, std::string& error) const;

    /// As the network stack would ask and tell.
    bool HasEthernet() const;
    bool IsEthernetInUse() const;
    void SetEthernetInUse(bool use) const;

    const PluginApiTable& Api() const { return *m_api; }
    int Command(UINT code, UINT param = 0, void* data = nullptr) const;
    const ChipCatalogue& Catalogue() const { return m_installation.catalogue; }
    HostFrame& Frame() { return m_frame; }

private:
    /// Starts the plug-in for the chip, and lets `open` bring the project into it.
    bool ReplaceProject(const ProjectChip& chip, std::string& error,
                        const std::function<std::optional<ProjectText>()>& open);
    bool SaveProject(const std::string& file, std::string& error) const;
    bool Export(const std::string& file, std::string& error) const;
    /// Has the plug-in save into a passing file within the folder, and answers the project with
    /// that file's CPU element.
    std::optional<ProjectText> FetchProject(const std::string& folder, const std::string& extension,
                                            std::string& error) const;

    unsigned m_language = kLanguageJapanese;
    Installation m_installation;
    // The plug-in sends to the frame until it is finished, so it is declared later and goes first.
    HostFrame m_frame;
    PluginModule m_module;
    const PluginApiTable* m_api = nullptr;
    std::optional<ProjectText> m_project;
};
