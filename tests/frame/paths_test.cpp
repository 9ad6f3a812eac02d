/*
 * Checks the splitting, macro expansion and native conversion of path texts that use backslashes
 * as separators. The conversion test sends paths in and back out, partly through the splitting and
 * expanding functions, so these have to agree on the form of a path.
 */
#include "frame/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "frame/native_path.h"

namespace {

TEST(Paths, OnlyTheBackslashSeparatesComponents) {
    // clang-format off
    const struct { const char *path, *parent, *name, *extension, *cut; } cases[] = {
        {R"(C:\a\b.c.zvn)", R"(C:\a)", "b.c.zvn",  "zvn", R"(C:\a\b.c)"},
        {"b.txt",           "",        "b.txt",    "txt", "b"},
        {R"(\a\\b)",        R"(\a)",   "b",        "",    R"(\a\\b)"},
        {R"(C:\a\)",        "C:",      "",         "",    R"(C:\a\)"},
        {R"(a\.profile)",   "a",       ".profile", "",    R"(a\)"},
        {R"(a\file.)",      "a",       "file.",    "",    R"(a\file.)"},
        {R"(dir.x\file)",   "dir.x",   "file",     "",    "dir"},
        {"a/b",             "",        "a/b",      "",    "a/b"},
        {"",                "",        "",         "",    ""},
    };
    // clang-format on
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.path);
        EXPECT_EQ(GetParentDirectory(expected.path), expected.parent);
        EXPECT_EQ(GetFileName(expected.path), expected.name);
        EXPECT_EQ(GetFileExtension(expected.path), expected.extension);
        EXPECT_EQ(RemoveFileExtension(expected.path), expected.cut);
    }
}

TEST(Paths, OnlyAWholeFirstComponentIsAMacro) {
    const std::pair<const char*, const char*> cases[] = {
        {R"($(ORVIK_ROOT)\a)", R"(C:\root\a)"},
        {R"($(ORVIK_CFG)\\a\)", R"(C:\cfg\a)"},
        {R"($(ORVIK_CFG_TLN)\chips\a.plexa)", R"(C:\cfg\Tellan\chips\a.plexa)"},
        {"$(ORVIK_CFG_VRL)", R"(C:\cfg\Vorrel)"},
        {R"(a\$(ORVIK_ROOT))", R"(a\$(ORVIK_ROOT))"},
        {R"($(orvik_root)\a)", R"($(orvik_root)\a)"},
        {R"(\\server\a)", R"(server\a)"},
    };
    // Macro names are case-sensitive, and a macro further down the path stays as text.
    // $(ORVIK_CFG_TLN) stands for the configuration folder plus Tellan.
    for (const auto& [path, expanded] : cases) {
        EXPECT_EQ(ExpandPathMacros(path, R"(C:\root)", R"(C:\cfg)"), expanded);
    }
    EXPECT_EQ(ExpandPathMacros(R"($(ORVIK_CFG_TLN)\a)"), R"($(ORVIK_CFG_TLN)\a)");
}

TEST(Paths, ANativePathComesBackAsItWent) {
    EXPECT_EQ(PathFromNative("/home/./a/"), R"(Z:\home\a)");
    // The parent of /a must come back as the root, not as an empty path.
    EXPECT_EQ(NativePath(GetParentDirectory(PathFromNative("/a"))), "/");
    // A native name may contain a backslash, which must not turn into a separator on the way.
    EXPECT_EQ(NativePath(GetFileName(PathFromNative(R"(/表/odd\name)"))), R"(odd\name)");
    // The .. is kept, because folding it away would change the target if a is a symbolic link.
    EXPECT_EQ(NativePath(PathFromNative("a/../b")), std::filesystem::current_path() / "a/../b");
    EXPECT_EQ(NativePath(ExpandPathMacros(PathFromEntry(R"(/usr\share/a)"))), "/usr/share/a");
}

}  // namespace
