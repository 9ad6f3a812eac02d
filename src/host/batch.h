#pragma once

#include "host/command_line.h"

/// Runs any command but `Open`. Message boxes go to standard error.
ExitStatus RunBatch(const CommandLine& line);
