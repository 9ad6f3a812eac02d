#pragma once

#include "host/configurator.h"

enum ExitStatus {
    kExitSuccess = 0,
    /// A finding of the checks, or a file that was not generated.
    kExitFindings = 1,
    kExitFailure = 2,
};

struct CommandLine {
    enum class Command { New, Check, Generate, Save, Open };

    /// Answers a status when the program is to end at once, after help or a usage error.
    std::optional<ExitStatus> Parse(int argc, const char* const* argv);

    HostOptions options;
    Command command = Command::Open;
    std::string project;
    std::string chip;
    std::string target = kNoTarget;
    /// The folder of `Generate`, or the file of `Save`.
    std::string destination;
};

/// Writes the text, unless it is empty, to standard error.
ExitStatus Fail(const std::string& error);
