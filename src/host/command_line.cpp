#include "host/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "frame/number_text.h"

namespace {

std::string CheckAssignment(const std::string& text) {
    const size_t equals = text.find('=');
    return equals == 0 || equals == std::string::npos ? "expected NAME=VALUE" : "";
}

/// CLI11 would read "01033" as an octal number.
std::string WithoutLeadingZeros(const std::string& text) {
    const std::optional<int32_t> number = WholeDecimal<int32_t>(text);
    return number ? IntToString(*number) : text;
}

}  // namespace

std::optional<ExitStatus> CommandLine::Parse(int argc, const char* const* argv) {
    CLI::App app("Runs the Orvik TX03 CPU plug-in.", "orvik-host");
    app.require_subcommand(1);
    app.fallthrough();

    options.root = OwnInstallationRoot();
    std::vector<std::string> assignments;
    app.add_option("--root", options.root, "The installation (default: the one of this program)")
        ->option_text("DIR");
    app.add_option("--language", options.language, "1041 Japanese (default), 1033 English")
        ->transform(WithoutLeadingZeros)
        ->check(CLI::Range(0, 0xFFFF))
        ->option_text("ID");
    app.add_option("--param", assignments, "What the other components answer; repeatable")
        ->check(CheckAssignment)
        ->allow_extra_args(false)
        ->option_text("NAME=VALUE");

    const auto addCommand = [&](Command which, const char* name, const char* summary) {
        CLI::App* subcommand = app.add_subcommand(name, summary);
        subcommand->callback([this, which] { command = which; });
        subcommand->add_option("PROJECT", project, "The project file")
            ->required(which != Command::Open);
        return subcommand;
    };
    CLI::App* create = addCommand(Command::New, "new", "Make a project for a chip");
    create->add_option("--chip", chip, "A chip of the catalogue")->required();
    create->add_option("--target", target, "One of the chip's boards");
    addCommand(Command::Check, "check", "Check a project's settings");
    addCommand(Command::Generate, "generate", "Generate a project's sources")
        ->add_option("FOLDER", destination, "Where they go; it is created")
        ->required();
    addCommand(Command::Save, "save", "Save a project, or export it")
        ->add_option("FILE", destination, "Ends in .zvn, or in .xml for an export")
        ->required();
    addCommand(Command::Open, "open", "Edit a project in a window");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& failure) {
        return app.exit(failure) == 0 ? kExitSuccess : kExitFailure;
    }
    for (const std::string& assignment : assignments) {
        const size_t equals = assignment.find('=');
        options.parameters[assignment.substr(0, equals)] = assignment.substr(equals + 1);
    }
    return std::nullopt;
}

ExitStatus Fail(const std::string& error) {
    if (!error.empty()) std::fprintf(stderr, "orvik-host: %s\n", error.c_str());
    return kExitFailure;
}
