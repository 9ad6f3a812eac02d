// The built host as a process, with the built module.
#include <gmock/gmock.h>

#include <QProcess>
#include <filesystem>

#include "support/scratch_folder.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

// `out` and `err` hold what the latest Run printed, so a test looks at them before it starts the
// next process.
struct Batch : testing::Test {
    /// In the scratch folder, and without a display.
    int Run(const Strings& arguments, const std::string& program = ORVIK_ROOT "/bin/orvik-host") {
        // Without these variables the child finds no display even when the tests run on a desktop;
        // the `open` case further down depends on that.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(name);
        }
        QStringList list;
        for (const std::string& argument : arguments) list << QString::fromStdString(argument);

        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(QString::fromStdString(folder.Path()));
        process.start(QString::fromStdString(program), list);
        // False after two minutes or if the program could not be started. The test goes on
        // regardless, and destroying `process` kills a child that still runs.
        EXPECT_TRUE(process.waitForFinished(120'000));
        // The exit code has a meaning only after a normal exit.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        out = process.readAllStandardOutput().toStdString();
        err = process.readAllStandardError().toStdString();
        return process.exitCode();
    }

    void Succeed(const Strings& arguments) {
        // The list must not be empty, as its first entry labels a failure. Anything on standard
        // error fails the test even with status 0.
        EXPECT_EQ(Run(arguments), 0) << arguments.front();
        EXPECT_EQ(err, "");
    }

    /// A copy of the installation that the test may change; answers its host.
    std::string Install() {
        // Without an overwrite option fs::copy throws on a file that exists, so a test can install
        // only once.
        fs::copy(ORVIK_ROOT, folder.Path("moved"), fs::copy_options::recursive);
        return folder.Path("moved/bin/orvik-host");
    }

    ScratchFolder folder;
    std::string out;
    std::string err;
};

// The parameter is what follows `--chip`: the chip's name and, for some sets, further options.
struct BatchForChip : Batch, testing::WithParamInterface<Strings> {};

TEST_P(BatchForChip, MakesChecksSavesAndGeneratesCThatCompiles) {
    // In code page 932 the second byte of 表 and of ソ is 0x5C, the backslash, and é has no code at
    // all. The space splits a path that is not passed on whole.
    const std::string project = "表示 ソース é/a.zvn";
    fs::create_directory(folder.Path("表示 ソース é"));
    Strings create{"new", project, "--chip"};
    create.insert(create.end(), GetParam().begin(), GetParam().end());
    Succeed(create);
    Succeed({"check", project});
    EXPECT_EQ(out, "");

    const std::string bytes = folder.Read(project);
    // A new project already has the form that save writes, so saving it onto itself must not
    // change a byte.
    Succeed({"save", project, project});
    EXPECT_EQ(folder.Read(project), bytes);

    folder.Write(project, Replaced(bytes, R"(enable="false")", R"(enable="true")"));
    Succeed({"check", project});
    // Neither `new` nor `out` exists yet. The folder is given relative, with `./`, while the
    // printed paths are absolute.
    Succeed({"generate", project, "./表示 ソース é/new/out/"});
    // Output lines travel in code page 932, which has no "é".
    EXPECT_THAT(out, testing::StartsWith(folder.Path("表示 ソース ?/new/out/cpu_cfg.h :成功\n")));
    // Listed before all.c joins the folder. One line feed per file means that no script added a
    // message below its line.
    const Strings sources = folder.List("表示 ソース é/new/out");
    EXPECT_EQ(std::ranges::count(out, '\n'), sources.size());
    EXPECT_THAT(sources, testing::Contains("sio_cfg.c"));

    // The generated files become one translation unit, headers and sources alike, so names that
    // clash between them fail the compilation too. The quoted names are found because all.c lies
    // in the same folder.
    std::string everything;
    for (const std::string& name : sources) everything += "#include \"" + name + "\"\n";
    const std::string unit = folder.Write("表示 ソース é/new/out/all.c", everything);
    // The compiler runs in the host's place. `-xc` makes even a C++ driver read C, and `-Werror`
    // turns a warning into a nonzero status.
    EXPECT_EQ(Run({"-xc", "-std=c99", "-pedantic", "-Wall", "-Wextra", "-Werror", "-c", unit},
                  ORVIK_COMPILER),
              0)
        << err;
}

INSTANTIATE_TEST_SUITE_P(Examples, BatchForChip,
                         testing::Values(Strings{"TMPM330FDFG"}, Strings{"TMPM361F10FG"},
                                         Strings{"TMPM364F10FG"}, Strings{"TMPM366FDFG"},
                                         Strings{"TMPM369FDFG"}, Strings{"TMPM36BFYFG"},
                                         Strings{"TMPM380FYFG"},
                                         Strings{"TMPM369FDFG", "--target", "EVAL-369"}));

TEST_F(Batch, ASaveKeepsTheHostsContentAndLeavesOneCpuElement) {
    // Neither CPU here is a child of the root: one is in a comment, the other inside Kernel. A
    // save that searched the text for the tag would replace the wrong one.
    const std::string before =
        "<OrvikProject id='7'><!-- <CPU/> --><Kernel>設定\n  <CPU/></Kernel>";
    // The root's own two CPU elements follow. The filled one is rewritten in its place, and the
    // empty one between A and B goes.
    folder.Write("a.zvn", before + R"(<CPU><chip name="TMPM330FDFG" target="-"/>
        <Core><CFG_PREEMPTION>2</CFG_PREEMPTION></Core></CPU><A/><CPU/><B/></OrvikProject>)");
    fs::create_symlink("a.zvn", folder.Path("link.zvn"));
    // Saving to the link has to write the file it points to, which is why a.zvn is read next.
    Succeed({"save", "link.zvn", "link.zvn"});
    const std::string saved = folder.Read("a.zvn");
    EXPECT_THAT(saved, testing::StartsWith(before + "<CPU fileversion="));
    EXPECT_THAT(saved, testing::EndsWith("</CPU><A/><B/></OrvikProject>"));
    EXPECT_THAT(saved, HasSubstr("<CFG_PREEMPTION>2<"));
    EXPECT_EQ(ParseElement(saved).count("CPU"), 1);

    // `01033` has to mean 1033; read as octal it would be 539. An export to .xml also puts the
    // style sheet it refers to beside it.
    Succeed({"--language", "01033", "save", "a.zvn", "b.xml"});
    EXPECT_THAT(folder.Read("b.xml"), HasSubstr(R"(href="project.xsl"?>)"));
    EXPECT_THAT(folder.Read("project.xsl"), HasSubstr("CPU settings"));
    EXPECT_EQ(folder.List(), (Strings{"a.zvn", "b.xml", "link.zvn", "project.xsl"}));
}

TEST_F(Batch, WhatIsSavedIsXmlThatDeclaresUtf8OrNothing) {
    // Each pair is the text before the root element, as written and as saved. Only the encoding's
    // value changes: spacing, quotes, `standalone` and the byte order mark stay. The last pair
    // loses the control character, which XML 1.0 forbids, and keeps the comment's text that merely
    // looks like a declaration.
    const std::pair<std::string, std::string> starts[] = {
        {"<?xml version='1.0' encoding = 'US-ASCII' standalone='yes'?>",
         "<?xml version='1.0' encoding = 'utf-8' standalone='yes'?>"},
        {"\uFEFF<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>",
         "\uFEFF<?xml version=\"1.0\" encoding=\"utf-8\"?>"},
        {"<?xml version='1.0' encoding='UTF-8'?>", "<?xml version='1.0' encoding='UTF-8'?>"},
        {"<!--\x1B <?xml encoding='a'?>-->", "<!-- <?xml encoding='a'?>-->"},
    };
    for (const auto& [start, saved] : starts) {
        // The body is pure ASCII and so reads the same in each declared encoding. Saving drops the
        // reference to character 0 and writes é as itself, which a declaration of US-ASCII would
        // contradict.
        folder.Write("a.zvn", start + R"(<OrvikProject><CPU><chip name="TMPM330FDFG"/>
            <Core><Exception hdr="a&#0;&#xe9;"/></Core></CPU></OrvikProject>)");
        Succeed({"save", "a.zvn", "a.zvn"});
        EXPECT_THAT(folder.Read("a.zvn"),
                    AllOf(testing::StartsWith(saved + "<OrvikProject>"), HasSubstr("hdr=\"aé\"")));
    }
}

TEST_F(Batch, ASaveNeedsNoTemporaryFolderAndAFailedExportLeavesItsFolderAsItWas) {
    // `env` sets TMPDIR for the host. No file can be created in /proc, so a save that went through
    // the temporary folder would fail.
    EXPECT_EQ(
        Run({"TMPDIR=/proc", ORVIK_ROOT "/bin/orvik-host", "new", "a.zvn", "--chip", "TMPM330FDFG"},
            "env"),
        0)
        << err;

    // A file cannot replace a folder, so the export fails. The style sheet must then not be left
    // behind or, at the second attempt, overwritten.
    fs::create_directory(folder.Path("taken.xml"));
    EXPECT_EQ(Run({"save", "a.zvn", "taken.xml"}), 2);
    EXPECT_EQ(folder.List(), (Strings{"a.zvn", "taken.xml"}));
    folder.Write("project.xsl", "earlier");
    EXPECT_EQ(Run({"save", "a.zvn", "taken.xml"}), 2);
    EXPECT_EQ(folder.Read("project.xsl"), "earlier");
}

TEST_F(Batch, ASaveThatRunsOutOfSpaceLeavesTheProjectAndNoOtherFile) {
    Succeed({"new", "a.zvn", "--chip", "TMPM330FDFG"});
    const std::string bytes = folder.Read("a.zvn");
    {
        const FullDisk full(1000);
        EXPECT_EQ(Run({"save", "a.zvn", "a.zvn"}), 2);
    }
    EXPECT_THAT(err, HasSubstr("cannot save a.zvn"));
    EXPECT_EQ(folder.Read("a.zvn"), bytes);
    EXPECT_EQ(folder.List(), Strings{"a.zvn"});
}

TEST_F(Batch, WhatCannotBeDoneIsExplainedWithStatus2AndChangesNoFile) {
    // The text breaks off in its third line, the number that the message has to name.
    const std::string truncated = "<OrvikProject>\n<CPU>\n<chip name=";
    folder.Write("cut.zvn", truncated);
    // Without a Core element the file counts as no project, unlike alien.zvn, whose fault is the
    // chip's name.
    folder.Write("other.zvn", "<OrvikProject><CPU><chip name='TMPM330FDFG'/></CPU></OrvikProject>");
    folder.Write("alien.zvn", "<OrvikProject><CPU><chip name='X'/><Core/></CPU></OrvikProject>");
    folder.Write("slip.zvn", "<OrvikProject><CPU><Core>\n</Cor></CPU></OrvikProject>");
    const auto project = [](const std::string& target, const std::string& comment) {
        return "<OrvikProject><CPU><chip name='TMPM369FDFG' target='" + target +
               "'/><Core/></CPU><!--" + comment + "--></OrvikProject>";
    };
    const std::string shiftJis = project("-", "\x95\x5C\x8E\xA6");
    folder.Write("sjis.zvn", shiftJis);
    // ISO-2022-JP consists of ASCII bytes and so is valid UTF-8 as well; only its escape sequences
    // tell it apart.
    folder.Write("jis.zvn", project("-", "\x1B$BI=\x1B(B"));
    folder.Write("board.zvn", project("EVAL369", ""));
    const Strings files = folder.List();
    // Where the options are at fault, the message must be about them and not about the broken
    // cut.zvn.
    const std::pair<Strings, std::string> cases[] = {
        {{}, "subcommand is required"},
        {{"check"}, "PROJECT is required"},
        {{"--param", "X", "check", "cut.zvn"}, "NAME=VALUE"},
        {{"--root", "none", "check", "cut.zvn"}, "Failed to open file"},
        {{"new", "cut.zvn", "--chip", "TMPM330FDFG"}, "exists already"},
        {{"new", "a.zvn", "--chip", "X"}, "TMPM330FDFG, TMPM361F10FG"},
        {{"new", "a.zvn", "--chip", "TMPM369FDFG", "--target", "X"}, "are: EVAL-369"},
        {{"new", "a.txt", "--chip", "TMPM330FDFG"}, "must end in .zvn"},
        {{"new", "none/a.zvn", "--chip", "TMPM330FDFG"}, "No such file or directory"},
        {{"save", "cut.zvn", "cut.zvn"}, folder.Path("cut.zvn") + "\", line 3"},
        {{"save", "other.zvn", "a.zvn"}, "is no project"},
        {{"save", "slip.zvn", "slip.zvn"}, "line 2: </Cor> does not match"},
        {{"generate", "alien.zvn", "out"}, "\"X\" is not listed"},
        {{"generate", "board.zvn", "out"}, "\"EVAL369\" is not listed"},
        {{"save", "sjis.zvn", "sjis.zvn"}, "sjis.zvn is in another encoding: convert it to UTF-8"},
        {{"check", "jis.zvn"}, "convert it to UTF-8"},
        {{"open"}, "needs a display"},
    };
    for (const auto& [arguments, explanation] : cases) {
        EXPECT_EQ(Run(arguments), 2) << explanation;
        EXPECT_THAT(err, HasSubstr(explanation));
        EXPECT_EQ(out, "");
    }
    EXPECT_EQ(folder.List(), files);
    EXPECT_EQ(folder.Read("sjis.zvn"), shiftJis);
    EXPECT_EQ(folder.Read("cut.zvn"), truncated);
}

TEST_F(Batch, FindingsAndFailedScriptsGiveStatus1) {
    const std::string host = Install();
    Succeed({"new", "a.zvn", "--chip", "TMPM380FYFG"});
    // The moved host finds the configuration beside itself, without `--root`. The pattern must
    // match the whole output, so there is exactly one finding.
    EXPECT_EQ(Run({"--language", "1033", "--param", "CFG_KNLMSKLVL=0xE0", "check", "a.zvn"}, host),
              1);
    EXPECT_THAT(out, testing::MatchesRegex("Systick : The interrupt level is higher[^\n]*\n"));

    // This is 2^32 + 0xE0; cut to 32 bits it would pass as the value accepted above.
    EXPECT_EQ(Run({"--param", "CFG_KNLMSKLVL=0x1000000E0", "check", "a.zvn"}), 2);
    EXPECT_THAT(err, HasSubstr("must be a number"));

    // Level 0 keeps Lua from putting the script's name and line before the message.
    folder.Write("moved/config/plugins/scripts/cpu_cfg.h.lua",
                 "error(ZELKGetParamString('A', 0) .. ZELKGetParamInteger('B', 0), 0)");
    // The first equals sign ends the name, so A is `x=y`. Joined with B it gives the message
    // `x=y-5`, and the next script still runs.
    EXPECT_EQ(Run({"--param", "A=x=y", "--param", "B=-5", "generate", "a.zvn", "out"}, host), 1);
    EXPECT_THAT(out, testing::StartsWith(folder.Path("out/cpu_cfg.h :失敗\n\tx=y-5\n") +
                                         folder.Path("out/exception_cfg.c :成功\n")));

    // Here the plug-in would go on with defaults.
    folder.Write("moved/config/Tellan/chips/TMPM380.plexa", "<Settings>");
    EXPECT_EQ(Run({"--root", "moved", "new", "b.zvn", "--chip", "TMPM380FYFG"}), 2);
    EXPECT_THAT(err, HasSubstr("TMPM380.plexa\", line 1"));
    EXPECT_EQ(folder.Read("b.zvn"), "<no file>");
}

}  // namespace
