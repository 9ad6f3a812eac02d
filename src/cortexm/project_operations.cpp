// The plug-in object's operations on the project.
#include "cortexm/cpu_plugin.h"
#include "frame/native_path.h"
#include "frame/paths.h"
#include "frame/xml_file.h"

int CORVTlnCpuBase::OpenProject(const char* file) {
    if (!CloseProject()) return -1;
    LoadProjectAndForms(file);
    return 0;
}

int CORVTlnCpuBase::OpenProjectWithChip(const char* file) {
    if (!CloseProject()) return -1;
    if (file) {
        ProjectChip chip = m_chip;
        ReadChipFromProject(PathFromNative(file).c_str(), chip);
        SetChip(std::move(chip));
    }
    LoadProjectAndForms(file);
    return 0;
}

bool CORVTlnCpuBase::CloseProject() {
    // Whoever sent the pending message, a form or a running generation, goes on when it returns.
    if (IsWaitingForHost()) return false;
    // The forms point into the description, so they go before it is cleared.
    forms.DestroyAllForms();
    document->Reset();
    return true;
}

void CORVTlnCpuBase::LoadProjectAndForms(const char* file) {
    LoadChipSettings();
    if (file) document->LoadProject(PathFromNative(file).c_str());
    CreateForms();
}

int CORVTlnCpuBase::SaveProject(const char* file) {
    return document->SaveProject(PathFromNative(file).c_str()) ? 1 : 0;
}

int CORVTlnCpuBase::GenerateSources(const char* outputDirectory) {
    // The sender may be a script, whose output file a second generation would change.
    if (IsWaitingForHost()) return -1;
    // Joined to a file name, an empty folder would be the root of the file system.
    const bool named = outputDirectory && *outputDirectory != '\0';
    const std::string folder = PathFromNative(named ? outputDirectory : ".");
    document->GenerateSources(folder.c_str(), SendOutputToHost);
    return 0;
}

int CORVTlnCpuBase::ReservedCommand(int argument) {
    document->ReservedCommand(argument, SendOutputToHost);
    return 0;
}

bool CORVTlnCpuBase::CheckSettings() {
    return document->CheckSettings(SendOutputToHost);
}

bool CORVTlnCpuBase::ReservedCheck(int argument) {
    return document->ReservedCheck(argument, SendOutputToHost);
}

bool CORVTlnCpuBase::CreateForms() {
    forms.frame = hostFrame;
    return true;
}

bool CORVTlnCpuBase::LoadChipSettings() {
    const CatalogueChip* chip = FindListedChip();
    if (!chip) return false;
    const std::string path =
        PathFromEntry(GetParentDirectory(m_description.chipFile), chip->plexaFile);
    return document->LoadSettings(path.c_str());
}

void CORVTlnCpuBase::ReadChipFromProject(const char* path, ProjectChip& chip) {
    CQRXXmlReader file(path);
    std::string error;
    if (file.Read(error)) chip = ReadProjectChip(file.tree);
}
