#include <gmock/gmock.h>

#include <array>

#include "support/recording_host.h"
#include "support/widgets.h"

namespace {

struct HostCommands : testing::Test {
    RecordingHost host;
};

TEST_F(HostCommands, EachProjectGetsExactlyTheFormsOfItsChip) {
    host.New("TMPM369FDFG");
    EXPECT_THAT(host.TakeMessages(), testing::Contains("?4 CFG_BRENN_AVAILABLE"));
    host.Show(6);
    EXPECT_EQ(host.FormCaptions(),
              (Strings{"コア全般", "クロック", "SIO0", "SIO1", "SIO2", "SIO3", "Ethernet0"}));
    std::vector<int> images;
    std::array<char, 255> caption{};
    FormInfo info{nullptr, caption.data(), 9, 9, 9};
    for (const UINT form : {0, 1, 2, 6}) {
        host.Command(ZELK_CMD_GET_FORM_INFO, form, &info);
        images.insert(images.end(), {info.image, info.selectedImage, info.reserved});
    }
    EXPECT_EQ(images, (std::vector{0, 0, -1, 1, 1, -1, 2, 2, -1, 5, 5, -1}));

    host.language = 1033;
    host.New("TMPM380FYFG");
    EXPECT_EQ(host.FormCaptions(), (Strings{"Core", "Clock", "SIO0", "SIO1"}));
    EXPECT_EQ(host.GetChildWindows().size(), 4);

    host.integers["CFG_BRENN_AVAILABLE"] = 2;
    host.New("TMPM369FDFG");
    EXPECT_EQ(host.FormCaptions().back(), "SIO3");
}

TEST_F(HostCommands, NothingOfTheEarlierChipRemainsWhenTheNextDoesNotLoad) {
    host.Edit("TMPM380.plexa", "</Settings>", "");
    for (const char* chip : {"TMPM999FG", "TMPM380FYFG"}) {
        host.New("TMPM369FDFG");
        host.New(chip);
        EXPECT_EQ(host.FormCaptions(), (Strings{"コア全般", "クロック"}));
        EXPECT_EQ(host.Generate(), Strings{});
        EXPECT_EQ(host.Integer("CFG_FLASH_SIZE"), 0);
        for (const UINT form : {0, 1}) {
            host.Show(form);
            EXPECT_EQ(host.Command(ZELK_CMD_SAVE_FORM), 1);
        }
    }
    EXPECT_EQ(host.boxes.texts.size(), 1);
}

TEST_F(HostCommands, TheTemplatePathIsCutToTheBuffer) {
    std::array<char, 4096> buffer{"untouched"};
    host.Start("TMPM369FDFG", "Other");
    EXPECT_EQ(host.Command(ZELK_CMD_GET_INIT_PROJECT, buffer.size(), buffer.data()), 0);

    host.Start("TMPM369FDFG", "EVAL-369");
    const std::string path = host.folder.Path("config/plugins/templates/EVAL-369.zvn");
    const std::pair<UINT, std::string> cases[] = {
        {0, "untouched"}, {1, "untouched"}, {2, ""}, {10, path.substr(0, 8)}, {4096, path}};
    for (const auto& [size, expected] : cases) {
        EXPECT_EQ(host.Command(ZELK_CMD_GET_INIT_PROJECT, size, buffer.data()), 1);
        EXPECT_EQ(buffer.data(), expected);
    }
}

TEST_F(HostCommands, WhatIsOutOfRangeOrForAnotherComponentAnswersZero) {
    host.New("TMPM330FDFG");
    int number = -1;
    ParamRequest request{"CFG_CPUID", 0, 0, 0, &number, nullptr};
    PeriphRequest count{"CFG_PERIPH", 0, 0, 0, &number, nullptr, "sio"};
    EXPECT_THAT((std::vector{host.Command(ZELK_CMD_GET_PARAM, 1, &request),
                             host.Command(ZELK_CMD_PERIPH_REQUEST, 1, &count),
                             host.Command(ZELK_CMD_GET_FORM_INFO, 5),
                             host.Command(ZELK_CMD_FORM_COMMAND, 5),
                             host.Command(ZELK_CMD_GET_MESSAGE, 0), host.Command(0x8108)}),
                testing::Each(0));
    EXPECT_EQ(number, -1);

    EXPECT_EQ(host.Command(ZELK_CMD_SELECT_FORM, 5), 1);
    EXPECT_EQ(host.Command(ZELK_CMD_GET_MESSAGE_COUNT, 0, &number), 1);
    EXPECT_EQ(number, 0);
    host.Show(0)->Widget().setEnabled(false);
    EXPECT_EQ(host.Command(ZELK_CMD_SAVE_FORM), 0);
}

TEST_F(HostCommands, ACommandIsRoutedToTheFormsHandler) {
    host.New("TMPM330FDFG");
    host.TakeMessages();
    AFX_CMDHANDLERINFO handler;
    FormCommand question{1004, 0, nullptr, &handler};
    FormCommand click{1004, 0, nullptr, nullptr};
    FormCommand unhandled{1008, 0, nullptr, nullptr};

    EXPECT_EQ(host.Command(ZELK_CMD_FORM_COMMAND, 0, &question), 1);
    EXPECT_NE(handler.target, nullptr);
    EXPECT_EQ(host.Command(ZELK_CMD_FORM_COMMAND, 0, &unhandled), 0);
    EXPECT_EQ(host.Command(ZELK_CMD_FORM_COMMAND, 0, &click), 1);
    EXPECT_EQ(host.TakeMessages(), Strings{"+14 systick_isr"});
}

TEST_F(HostCommands, AHostMayCallBackFromEveryMessageButNotReplaceTheProjectOrGenerate) {
    host.Start("TMPM369FDFG", "EVAL-369");
    const std::string project = host.folder.Path("config/plugins/templates/EVAL-369.zvn");
    host.api->ApiOpenProject(project.c_str());
    const std::string undisturbed = host.Save();

    std::set<unsigned> seen;
    bool inside = false;
    host.onMessage = [&](unsigned message, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (std::exchange(inside, true)) return std::nullopt;
        seen.insert(message);
        EXPECT_EQ(host.Integer("CFG_CPUID"), 369);
        EXPECT_EQ(host.api->ApiNewProject(0), -1);
        EXPECT_EQ(host.api->ApiOpenProjectWithChip(project.c_str()), -1);
        EXPECT_EQ(host.api->ApiGenerateSources(host.folder.Path().c_str()), -1);
        for (const UINT form : {6, 2, 1, 0}) {
            host.Command(ZELK_CMD_SELECT_FORM, form);
            host.SaveForm();
        }
        host.api->ApiCheckSettings();
        host.Save();
        inside = false;
        return std::nullopt;
    };
    EXPECT_EQ(host.api->ApiOpenProject(project.c_str()), 0);
    EXPECT_EQ(host.Generate().size(), 8);
    EXPECT_EQ(host.Check(), Strings{});
    EXPECT_EQ(seen, (std::set<unsigned>{0x8001, 0x8003, 0x8004, 0x8006}));
    EXPECT_EQ(host.Save(), undisturbed);
}

}  // namespace
