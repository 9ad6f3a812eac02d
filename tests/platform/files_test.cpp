/*
 * Checks how files are replaced and copied and how text is converted to and from code page 932. A
 * write that fails must leave the earlier file whole and no partial one beside it, so the tests
 * compare both the contents and the folder's listing. The methods under test report through
 * `error`, which the tests of one fixture read right after the call that failed.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "frame/file_copy.h"
#include "platform/encoding.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

struct Files : testing::Test {
    bool Copy(const std::string& from, const std::string& to) {
        return CopyFileContents(folder.InnerPath(from), folder.InnerPath(to), error);
    }

    ScratchFolder folder;
    std::string error;
};

TEST_F(Files, ReplacingKeepsPermissionsAndASymbolicLink) {
    // Not the usual mode of a new file, so a replacement that lost the permissions would show.
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(folder.Write("real/file", "old"), mode);
    fs::create_symlink("real/file", folder.Path("link"));

    ASSERT_TRUE(ReplaceFile(folder.Path("link"), "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(folder.Path("link")));
    EXPECT_EQ(folder.Read("real/file"), "new");
    EXPECT_EQ(fs::status(folder.Path("real/file")).permissions(), mode);
    // No temporary file stays beside the target of the link.
    EXPECT_EQ(folder.List("real"), Strings{"file"});
}

TEST_F(Files, AFileThatMayNotBeWrittenIsNotReplaced) {
    // The folder is open to everyone, so only the file's own permissions can stand in the way. The
    // neighbour proves that the folder does not.
    fs::permissions(folder.Path(), fs::perms::all);
    fs::permissions(folder.Write("file", "old"), fs::perms::owner_read | fs::perms::others_read);

    // Root may write anything.
    const uid_t user = geteuid();
    ASSERT_EQ(seteuid(user == 0 ? 65534 : user), 0);
    // The results are kept and checked later, because a failed assertion would leave the test with
    // the switched user.
    const bool neighbourWritten = ReplaceFile(folder.Path("neighbour"), "new", error);
    const bool replaced = ReplaceFile(folder.Path("file"), "new", error);
    ASSERT_EQ(seteuid(user), 0);

    EXPECT_TRUE(neighbourWritten);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(folder.Read("file"), "old");
}

TEST_F(Files, AFailedCopyLeavesTheEarlierDestinationAndNoPartialFile) {
    folder.Write("large", std::string(200'000, 'x'));
    folder.Write("old", "old");
    fs::create_directory(folder.Path("folder"));

    EXPECT_FALSE(Copy("missing", "old"));
    EXPECT_THAT(error, HasSubstr("No such file"));
    EXPECT_FALSE(Copy("folder", "old"));
    EXPECT_FALSE(Copy("old", "folder"));
    {
        // Half the size of `large`, so the copy fails part of the way through.
        const FullDisk full(100'000);
        EXPECT_FALSE(Copy("large", "old"));
        EXPECT_FALSE(Copy("large", "new"));
    }
    EXPECT_THAT(error, HasSubstr("write error"));
    EXPECT_EQ(folder.Read("old"), "old");
    EXPECT_EQ(folder.List(), (Strings{"folder", "large", "old"}));
}

TEST_F(Files, LargeAndEmptyFilesCopyAndAFileOntoItselfStaysWhole) {
    // 240,000 bytes with line ends that a copy in text mode could alter.
    const std::string large = Repeated("0123456789\r\n", 20'000);
    folder.Write("large", large);
    folder.Write("empty", "");

    // Emptying the destination before reading would destroy a file that is copied onto itself.
    EXPECT_TRUE(Copy("large", "copy") && Copy("large", "large"));
    EXPECT_EQ(folder.Read("copy"), large);
    EXPECT_EQ(folder.Read("large"), large);
    EXPECT_TRUE(Copy("empty", "copy"));
    EXPECT_EQ(folder.Read("copy"), "");
}

TEST_F(Files, OnlyAnOlderDestinationIsCopiedOverAndGetsTheSourcesTime) {
    SetFileTimes(folder.Write("source", "new"), {1000, 5'000'000'000});
    // One unit newer, equal and one unit older: only the last is overwritten, so times must not be
    // rounded.
    for (const auto& [time, expected] :
         {std::pair{5'000'000'001, "old"}, {5'000'000'000, "old"}, {4'999'999'999, "new"}}) {
        SetFileTimes(folder.Write("copy", "old"), {0, time});
        EXPECT_TRUE(CopyIfNewer(folder.InnerPath("source"), folder.InnerPath("copy"), error));
        EXPECT_EQ(folder.Read("copy"), expected);
    }
    // With equal times, a further call would find nothing to copy.
    EXPECT_EQ(GetFileTimes(folder.Path("copy"))->modification, 5'000'000'000);
}

TEST(Encoding, WhatCodePage932LacksBecomesOneQuestionMark) {
    // The second byte of 表 is 0x5C too and must not be taken for the backslash that follows later.
    EXPECT_EQ(Utf8ToCp932("表示\\~ｱ"), "\x95\x5C\x8E\xA6\\~\xB1");
    // The last byte begins a pair that never ends.
    EXPECT_EQ(Cp932ToUtf8("\x95\x5C\xB1\xB1\x95"), "表ｱｱ?");
    EXPECT_EQ(Utf8ToCp932("é😀a"), "??a");
    // Two stray bytes give one mark each, the unfinished sequence E3 81 a single one.
    EXPECT_EQ(Utf8ToCp932("\xFF\x80z\xE3\x81"), "??z?");
}

}  // namespace
