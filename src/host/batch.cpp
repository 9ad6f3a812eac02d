#include "host/batch.h"

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "platform/message_box.h"

namespace {

using Command = CommandLine::Command;

void PrintMessageBox(const std::string& text, MessageIcon /*icon*/) {
    std::fprintf(stderr, "%s\n", text.c_str());
}

bool OpenProject(Configurator& configurator, const CommandLine& line, std::string& error) {
    if (line.command != Command::New) return configurator.Open(line.project, error);

    std::error_code missing;
    if (std::filesystem::exists(std::filesystem::symlink_status(line.project, missing))) {
        error = line.project + " exists already";
        return false;
    }
    return configurator.New(line.chip, line.target, error);
}

bool Execute(Configurator& configurator, const CommandLine& line, std::string& error) {
    if (line.command == Command::Generate) return configurator.Generate(line.destination, error);
    if (line.command == Command::Check) {
        configurator.Api().ApiCheckSettings();
        return true;
    }
    return configurator.Save(line.command == Command::New ? line.project : line.destination, error);
}

}  // namespace

ExitStatus RunBatch(const CommandLine& line) {
    SetMessageBoxHandler(PrintMessageBox);
    // A reader that leaves early must not stop a generation half way.
    std::signal(SIGPIPE, SIG_IGN);
    Configurator configurator;
    std::string error;
    const bool done = configurator.Load(line.options, error) &&
                      OpenProject(configurator, line, error) && Execute(configurator, line, error);
    if (!done) return Fail(error);
    if (MessageBoxCount() > 0) return kExitFailure;
    if (std::ferror(stdout)) return Fail("cannot write to standard output");
    return configurator.Frame().detailLines > 0 ? kExitFindings : kExitSuccess;
}
