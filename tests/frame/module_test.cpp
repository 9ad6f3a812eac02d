// The built module, through its exports alone.
#include <gmock/gmock.h>
#include <malloc.h>

#include "frame/file_version.h"
#include "platform/encoding.h"
#include "platform/resources.h"
#include "support/recording_host.h"

namespace {

// Without a running plug-in the table still answers, by group: ApiGetPluginInfo leaves the
// caller's struct alone, the getters and ApiHostCommand give 0, the project and reserved commands
// give -1, and images and checks give null or false.
void ExpectDefaults(const PluginApiTable& api) {
    PluginInfo info{"untouched", "", "", "", "", ""};
    api.ApiGetPluginInfo(&info);
    api.ApiReservedNotify(0);
    EXPECT_STREQ(info.displayName, "untouched");
    EXPECT_THAT((std::vector{api.ApiGetInterfaceVersion(), api.ApiGetIconId(), api.ApiGetBitmapId(),
                             api.ApiHostCommand(ZELK_CMD_HIDE_FORM, 0, nullptr)}),
                testing::Each(0));
    EXPECT_THAT(
        (std::vector{api.ApiOpenProject("a"), api.ApiOpenProjectWithChip("a"), api.ApiNewProject(0),
                     api.ApiSaveProject("a"), api.ApiGenerateSources("a"),
                     api.ApiReservedCommand(0), api.ApiReservedRequest(0, 0)}),
        testing::Each(-1));
    EXPECT_FALSE(api.ApiLoadSmallIcon() || api.ApiLoadFormBitmap() || api.ApiCheckSettings() ||
                 api.ApiReservedCheck(0));
}

// Useful only between Start and Finish; otherwise the struct stays zeroed, as ExpectDefaults
// shows.
PluginInfo InfoOf(const RecordingHost& host) {
    PluginInfo info{};
    host.api->ApiGetPluginInfo(&info);
    return info;
}

TEST(Module, AnswersDefaultsUnlessItIsStarted) {
    RecordingHost host;
    ExpectDefaults(*host.api);
    host.Finish();

    // The second round proves that Finish leaves the module ready for another start.
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(host.Start("TMPM369FDFG"), 0);
        // Held across Finish to show that the same table falls back to its defaults.
        const PluginApiTable& api = *host.api;
        EXPECT_EQ((std::vector{api.ApiGetInterfaceVersion(), api.ApiGetIconId(),
                               api.ApiGetBitmapId(), api.ApiReservedCommand(1),
                               api.ApiReservedRequest(1, 2), int{api.ApiReservedCheck(1)}}),
                  (std::vector{110, 1001, 1002, 0, 0, 1}));
        const PluginInfo info = InfoOf(host);
        EXPECT_EQ((Strings{info.displayName, info.productName, info.fileVersion,
                           info.fileDescription, info.legalCopyright, info.guid}),
                  (Strings{"TMPM369FDFG", "Orvik TX03 CPU Plug-in", "1.0.0",
                           "Core, clock, SIO and Ethernet of TX03 chips",
                           "Copyright (C) 2026 The Orvik authors",
                           "{3B7D9F15-A2C4-4E68-91B3-C5D7E9F0A1B2}"}));
        host.Finish();
        ExpectDefaults(api);
    }
    EXPECT_EQ(host.boxes.texts, Strings{});
}

TEST(Module, NamesItselfAfterChipAndTargetAndHandsOutItsImages) {
    RecordingHost host;
    host.Start("TMPM369FDFG", "EVAL-369");
    EXPECT_STREQ(InfoOf(host).displayName, "TMPM369FDFG(EVAL-369)");
    // An empty target still adds its parentheses, while a start without a target, as in the test
    // above, gives the bare chip name. No Finish is needed between two starts.
    host.Start("X", "");
    EXPECT_STREQ(InfoOf(host).displayName, "X()");

    const std::unique_ptr<Image> icon(host.api->ApiLoadSmallIcon());
    const std::unique_ptr<Image> strip(host.api->ApiLoadFormBitmap());
    EXPECT_EQ(
        (std::vector{icon->width, icon->height, strip->width, strip->height, strip->bitsPerPixel}),
        (std::vector{16, 16, 272, 16, 24}));
    EXPECT_EQ(icon->pixels.size(), 16 * 16);
    // There is one element per pixel, whatever bitsPerPixel says: 272 * 16 is 4352, where three
    // bytes a pixel would make 13056.
    EXPECT_EQ(strip->pixels.size(), 272 * 16);
}

TEST(Module, AMissingDescriptionFileGivesOneBoxAndTheStartGoesOn) {
    RecordingHost host;
    // Code page 932 has no é, so the name reaches the message intact only if it is not converted
    // to that page on the way.
    host.descriptionFile = "$(ORVIK_CFG)/無い é.xml";
    EXPECT_EQ(host.Start("TMPM369FDFG"), 0);

    const std::string path = host.folder.Path("config/無い é.xml");
    EXPECT_EQ(host.boxes.texts,
              Strings{"Error: File " + path + "\nMessage: XMLException Error at file \"" + path +
                      "\", line 0, column 0\n   Message: Failed to open file"});
    EXPECT_EQ(host.Text("CFG_CPU_CORE"), "");
}

TEST(Module, SpeaksTheLanguageOfItsLatestStartAndLeavesNoResourcesBehind) {
    RecordingHost host;
    // Only the low 16 bits select the language, so 0x10000 + 1033 is still English. 1031 gives the
    // Japanese text, and it follows an English start to show that this is a fallback and not a
    // leftover.
    const std::pair<unsigned, const char*> cases[] = {
        {1033, "Success"}, {0x10000 + 1033, "Success"}, {1041, "成功"}, {1033, "Success"},
        {1031, "成功"},    {1033, "Success"},
    };
    for (const auto& [language, word] : cases) {
        host.language = language;
        host.Start("TMPM369FDFG");
        EXPECT_EQ(Cp932ToUtf8(LoadString(1020)), word) << language;
    }
    host.Finish();
    // Finish must withdraw the resources, or LoadString would go on finding texts.
    EXPECT_EQ(LoadString(1020), "");
    EXPECT_EQ(AfxGetResourceHandle(), nullptr);

    host.language = 1041;
    host.New("TMPM369FDFG");
    EXPECT_EQ(host.FormCaptions().at(0), "コア全般");
}

TEST(Module, AVersionBlockIsReadFromAFileThatIsNotLoaded) {
    const RecordingHost host;
    const auto read = [&](const std::string& name) {
        return CQRXFileVersion::Read(host.folder.InnerPath("config/plugins/" + name).c_str());
    };
    EXPECT_EQ(read("OrvikTlnCpuTX03.1033.dll").SpecialBuild, "Tellan");
    // A file without a version block gives empty fields.
    EXPECT_EQ(read("project.xsl").ProductName, "");
}

TEST(Module, TwoHundredRoundsOfWorkDoNotGrowTheHeap) {
    RecordingHost host;
    host.language = 1033;
    const std::string project = host.folder.Path("config/plugins/templates/EVAL-369.zvn");
    const auto work = [&](int rounds) {
        while (rounds-- > 0) {
            host.Start("TMPM330FDFG");
            host.api->ApiOpenProjectWithChip(project.c_str());
            ASSERT_EQ(host.Generate().size(), 8);
            host.Finish();
            // Recorded messages and queued Qt events would pile up over the rounds and look like a
            // leak.
            host.TakeMessages();
            QCoreApplication::processEvents();
        }
    };

    testing::internal::CaptureStdout();
    // Lets caches and one-time allocations settle first, so that they do not count as growth.
    work(20);
    // Under the sanitizers this figure stands still; there the leak checker is the judge.
    const size_t before = mallinfo2().uordblks;
    // The limit of 100 KiB is 102400 bytes, so over 200 rounds a steady loss of 512 bytes a round
    // is enough to fail.
    work(200);
    // Taken before the captured output is fetched, because that string would itself count as heap
    // in use.
    const size_t after = mallinfo2().uordblks;
    testing::internal::GetCapturedStdout();
    // Freed blocks in the allocator's caches count as used; they level off at about 50 KiB.
    EXPECT_LT(after, before + 100 * size_t{1024});
}

}  // namespace
