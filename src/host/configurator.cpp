#include "host/configurator.h"

#include <unistd.h>

#include <array>
#include <climits>
#include <cstring>
#include <filesystem>

#include "frame/native_path.h"
#include "frame/paths.h"
#include "frame/xml_file.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace fs = std::filesystem;

namespace {

constexpr char kEthernetKind[] = "ether";

/// The plug-in would pass over a file that is no project in silence, and go on with defaults.
std::optional<ProjectText> ReadProject(const std::string& file, ProjectChip& chip,
                                       std::string& error) {
    CQRXXmlReader reader(PathFromNative(file.c_str()).c_str());
    std::string shown;
    if (!reader.Read(shown)) return std::nullopt;
    chip = ReadProjectChip(reader.tree);

    std::string reason = "it lacks the element OrvikProject/CPU/Core";
    const XmlNode* root = FindProjectRoot(reader.tree);
    if (root && FindXmlChild(XmlChildOrEmpty(*root, kProjectCpu), kProjectCore)) {
        const std::optional<std::string> bytes = ReadFile(file);
        if (auto text = bytes ? ProjectText::Split(*bytes, reason) : std::nullopt) return text;
    }
    error = file + " is no project: " + reason;
    return std::nullopt;
}

std::string TemporaryFolder() {
    std::error_code missing;
    const fs::path folder = fs::temp_directory_path(missing);
    return missing ? "/tmp" : folder;
}

}  // namespace

bool Configurator::Load(const HostOptions& options, std::string& error) {
    if (!m_installation.Load(options.root, error)) return false;
    if (!m_module.Load(m_installation.moduleFile, error)) return false;
    m_api = m_module.getApi();
    m_language = options.language;
    m_frame.parameters = options.parameters;
    m_frame.Create();
    return true;
}

bool Configurator::New(const std::string& chip, const std::string& target, std::string& error) {
    const CatalogueChip* listed = m_installation.FindChip(chip, error);
    if (!listed || !Installation::HasTarget(*listed, target, error)) return false;

    return ReplaceProject({Catalogue().vendor, chip, target}, error, [&] {
        std::array<char, PATH_MAX> templateFile{};
        if (!Command(ZELK_CMD_GET_INIT_PROJECT, templateFile.size(), templateFile.data())) {
            m_api->ApiNewProject(0);
            return std::optional(ProjectText());
        }
        ProjectChip ignored;
        std::optional<ProjectText> text = ReadProject(templateFile.data(), ignored, error);
        if (text) m_api->ApiOpenProject(templateFile.data());
        return text;
    });
}

bool Configurator::Open(const std::string& file, std::string& error) {
    ProjectChip chip;
    std::optional<ProjectText> text = ReadProject(file, chip, error);
    if (!text || !m_installation.FindChip(chip.name, error)) return false;

    return ReplaceProject(chip, error, [&] {
        m_api->ApiOpenProjectWithChip(file.c_str());
        return text;
    });
}

bool Configurator::ReplaceProject(const ProjectChip& chip, std::string& error,
                                  const std::function<std::optional<ProjectText>()>& open) {
    m_project.reset();
    m_frame.kernelObjects.clear();
    const int earlierBoxes = MessageBoxCount();

    const HostInfo host{&m_frame, m_language, m_installation.root.c_str(),
                        m_installation.configDirectory.c_str()};
    const ChipIdentity identity{chip.vendor.c_str(), chip.name.c_str(), chip.target.c_str()};
    if (m_module.start(&host, &identity, m_installation.descriptionFile.c_str()) != 0) {
        error = "the plug-in does not start";
        return false;
    }
    m_project = open();

    // After a message box the plug-in goes on with defaults, which must not reach any file.
    if (MessageBoxCount() != earlierBoxes) m_project.reset();
    if (!m_project) {
        m_module.finish();
        m_frame.kernelObjects.clear();
    }
    return HasProject();
}

bool Configurator::Save(const std::string& file, std::string& error) {
    const std::string extension = GetFileExtension(PathFromNative(file.c_str()));
    const bool isExport = extension == kExportExtension;
    std::string reason = "its name must end in .zvn, or in .xml for an export";
    if (isExport || extension == kProjectExtension) {
        // The plug-in puts an export's style sheet beside the file that it is given.
        const std::string folder =
            isExport ? fs::path(AbsolutePath(file)).parent_path().string() : TemporaryFolder();
        if (std::optional<std::string> cpu = FetchCpuElement(folder, extension, reason)) {
            ProjectText text = m_project.value();
            text.cpu = std::move(*cpu);
            if (isExport) text.LinkStyleSheet(m_installation.styleSheetName);
            if (ReplaceFile(file, text.Join(), reason)) return true;
        }
    }
    error = "cannot save " + file + ": " + reason;
    return false;
}

std::optional<std::string> Configurator::Snapshot() const {
    std::string error;
    return FetchCpuElement(TemporaryFolder(), kProjectExtension, error);
}

std::optional<std::string> Configurator::FetchCpuElement(const std::string& folder,
                                                         const std::string& extension,
                                                         std::string& error) const {
    std::string file = fs::path(folder) / (".orvik-XXXXXX." + extension);
    const int descriptor = mkstemps(file.data(), static_cast<int>(extension.size()) + 1);
    if (descriptor < 0) {
        error = std::strerror(errno);
        return std::nullopt;
    }
    close(descriptor);

    std::optional<std::string> saved;
    if (ReplaceFile(file, ProjectText().Join(), error)) {
        if (m_api->ApiSaveProject(file.c_str()) == 1) saved = ReadFile(file);
        error = extension == kExportExtension
                    ? "the plug-in could not write it, or copy the style sheet of this language"
                    : "the plug-in could not write it";
    }
    unlink(file.c_str());

    const std::optional<ProjectText> text =
        saved ? ProjectText::Split(*saved, error) : std::nullopt;
    if (!text) return std::nullopt;
    return text->cpu;
}

bool Configurator::Generate(const std::string& folder, std::string& error) const {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) {
        error = "cannot create the folder " + folder + ": " + failure.message();
        return false;
    }
    m_api->ApiGenerateSources(folder.c_str());
    return true;
}

bool Configurator::HasEthernet() const {
    int count = 0;
    PeriphRequest request{kPeriphRequestName, 0, 0, kPeriphCount, &count, nullptr, kEthernetKind};
    Command(ZELK_CMD_PERIPH_REQUEST, kComponentCpu, &request);
    return count > 0;
}

bool Configurator::IsEthernetInUse() const {
    int use = 0;
    ParamRequest request{"CFG_PERIPH_ETHER_USE", kParamInteger, 0, 0, &use, nullptr};
    Command(ZELK_CMD_GET_PARAM, kComponentCpu, &request);
    return use != 0;
}

void Configurator::SetEthernetInUse(bool use) const {
    void* flag = use ? &use : nullptr;
    PeriphRequest request{kPeriphRequestName, 0, 0, kPeriphSetUse, flag, nullptr, kEthernetKind};
    Command(ZELK_CMD_PERIPH_REQUEST, kComponentCpu, &request);
}

int Configurator::Command(UINT code, UINT param, void* data) const {
    return m_api->ApiHostCommand(code, param, data);
}
