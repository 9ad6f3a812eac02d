#include "cortexm/document_base.h"

#include "cortexm/project_file.h"
#include "frame/file_copy.h"
#include "frame/host_link.h"
#include "frame/native_path.h"
#include "frame/paths.h"
#include "frame/plugin_file.h"
#include "platform/files.h"

namespace {

/// "view.xsl" is itself in Japanese, and "view.1033.xsl" in language 1033.
std::string StyleSheetInLanguage(const std::string& styleSheet, unsigned languageId) {
    const std::string name = GetFileName(styleSheet);
    std::string path = GetParentDirectory(styleSheet) + '\\' + RemoveFileExtension(name);
    if (languageId != kLanguageJapanese) path += '.' + std::to_string(languageId);
    const std::string extension = GetFileExtension(name);
    return extension.empty() ? path : path + '.' + extension;
}

}  // namespace

void CORVTlnCpuDocBase::Reset() {
    m_settings->Clear();
    m_configs->Reset();
    messages.clear();
}

bool CORVTlnCpuDocBase::LoadProject(const char* path) {
    return m_configs->LoadProject(path, nullptr);
}

bool CORVTlnCpuDocBase::SaveProject(const char* path) {
    const std::string extension = GetFileExtension(path);
    if (extension == kProjectExtension) return SaveProjectFile(path);
    if (extension == kExportExtension) return ExportXml(path);
    return false;
}

bool CORVTlnCpuDocBase::LoadSettings(const char* path) {
    if (!m_settings->LoadFile(path)) return false;
    m_configs->SetSettings(m_settings.get());
    return true;
}

bool CORVTlnCpuDocBase::SaveProjectFile(const char* path) {
    return m_configs->SaveProject(path, nullptr);
}

bool CORVTlnCpuDocBase::ExportXml(const char* path) {
    if (!m_configs->ExportProject(path, nullptr)) return false;

    const CZELKpApp& link = *HostLink();
    const std::string& styleSheet = link.descriptionReader->styleSheet;
    if (styleSheet.empty()) return false;
    const std::string source = StyleSheetInLanguage(styleSheet, link.languageId);
    const std::string destination = GetParentDirectory(path) + '\\' + GetFileName(styleSheet);
    // In its own folder the style sheet is already there; a translation must not take its place.
    if (IsSameFile(NativePath(styleSheet), NativePath(destination))) return true;
    std::string error;
    return CopyFileContents(source, destination, error) && CopyFileTimes(destination, source);
}
