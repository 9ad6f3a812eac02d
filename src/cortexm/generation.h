// The two kinds of work in source generation. Each file ends in one result line, a failure in a
// detail line too, and no failure stops a list. Both answer true when nothing failed.
#pragma once

#include "cpu/file_list.h"
#include "frame/plugin_api.h"

/// The entries are relative to the module's folder and share one script engine. The script
/// "a.c.lua" is to write "a.c".
bool RunScriptFiles(const FileList& files, OutputCallback output, const std::string& outputFolder);

/// The entries may begin with a path macro. A file whose copy is up to date is left alone.
bool RunCopyFiles(OutputCallback output, const FileList& files, const std::string& outputFolder);

/// The scripts, then the copies, of a description, a chip or a driver.
template <class Owner>
void RunFileLists(const Owner& owner, OutputCallback output, const std::string& outputFolder) {
    RunScriptFiles(owner.scriptFiles, output, outputFolder);
    RunCopyFiles(output, owner.copyFiles, outputFolder);
}
