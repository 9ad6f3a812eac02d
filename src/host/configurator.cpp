#include "host/configurator.h"

#include <unistd.h>

#include <array>
#include <climits>
#include <cstring>
#include <filesystem>

#include "frame/native_path.h"
#include "frame/paths.h"
#include "frame/xml_characters.h"
#include "frame/xml_file.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace fs = std::filesystem;

namespace {

constexpr char kEthernetKind[] = "ether";

bool IsUtf8(std::string_view bytes) {
    // The bytes of ISO-2022-JP are all ASCII; only its shift to kanji gives it away.
    return !FindNonUtf8(bytes) && bytes.find("\x1B$B") == std::string_view::npos;
}

/// The plug-in would pass over a file that is no project in silence, and go on with defaults.
std::optional<ProjectText> ReadProject(const std::string& file, ProjectChip& chip,
                                       std::string& error) {
    const std::optional<std::string> bytes = ReadFile(file);
    if (bytes && !IsUtf8(*bytes)) {
        error = file + " is in another encoding: convert it to UTF-8";
        return std::nullopt;
    }

    CQRXXmlReader reader(PathFromNative(file.c_str()).c_str());
    std::string shown;
    if (!reader.Read(shown)) return std::nullopt;
    chip = ReadProjectChip(reader.tree);

    std::string reason = "it lacks the element OrvikProject/CPU/Core";
    const XmlNode* root = FindProjectRoot(reader.tree);
    if (bytes && root && FindXmlChild(XmlChildOrEmpty(*root, kProjectCpu), kProjectCore)) {
        if (auto text = ProjectText::Split(*bytes, reason)) return text;
    }
    error = file + " is no project: " + reason;
    return std::nullopt;
}

std::string TemporaryFolder() {
    std::error_code missing;
    const fs::path folder = fs::temp_directory_path(missing);
    return missing ? "/tmp" : folder;
}

/// What lies at a path, so that a failed operation can put it back.
class EarlierFile {
public:
    explicit EarlierFile(const fs::path& path)
        : m_path(FollowLinks(path)), m_times(GetFileTimes(path)), m_bytes(ReadFile(path)) {
        std::error_code missing;
        m_existed = fs::exists(fs::symlink_status(m_path, missing));
    }

    void Restore() const {
        if (!m_existed) unlink(m_path.c_str());
        if (!m_bytes || !m_times) return;
        std::string ignored;
        if (ReadFile(m_path) == m_bytes || ReplaceFile(m_path, *m_bytes, ignored)) {
            SetFileTimes(m_path, *m_times);
        }
    }

private:
    fs::path m_path;
    std::optional<FileTimes> m_times;
    std::optional<std::string> m_bytes;
    bool m_existed;
};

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
    const CatalogueChip* listed = text ? m_installation.FindChip(chip.name, error) : nullptr;
    if (!listed) return false;
    if (!chip.target.empty() && !Installation::HasTarget(*listed, chip.target, error)) return false;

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
    std::string reason = "its name must end in .zvn, or in .xml for an export";
    if (extension == kProjectExtension && SaveProject(file, reason)) return true;
    if (extension == kExportExtension && Export(file, reason)) return true;
    error = "cannot save " + file + ": " + reason;
    return false;
}

bool Configurator::SaveProject(const std::string& file, std::string& error) const {
    // The one folder that a save needs in any case: the file's own, after any link to it.
    const fs::path folder = fs::path(FollowLinks(AbsolutePath(file))).parent_path();
    const std::optional<ProjectText> text = FetchProject(folder, kProjectExtension, error);
    return text && ReplaceFile(file, text->Join(), error);
}

bool Configurator::Export(const std::string& file, std::string& error) const {
    // The plug-in puts the style sheet beside the file that it is given.
    const fs::path folder = fs::path(AbsolutePath(file)).parent_path();
    const EarlierFile styleSheet(folder / m_installation.styleSheetName);
    if (std::optional<ProjectText> text = FetchProject(folder, kExportExtension, error)) {
        text->LinkStyleSheet(m_installation.styleSheetName);
        if (ReplaceFile(file, text->Join(), error)) return true;
    }
    styleSheet.Restore();
    return false;
}

std::optional<std::string> Configurator::Snapshot() const {
    std::string error;
    const auto text = FetchProject(TemporaryFolder(), kProjectExtension, error);
    return text ? std::optional(text->cpu) : std::nullopt;
}

std::optional<ProjectText> Configurator::FetchProject(const std::string& folder,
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
    return ProjectText{m_project.value().before, text->cpu, m_project.value().after};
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
