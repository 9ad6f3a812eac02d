#include <gmock/gmock.h>

#include <QApplication>
#include <QTableWidget>

#include "support/recording_host.h"
#include "support/widgets.h"

using testing::HasSubstr;

namespace {

struct CoreForm : testing::Test {
    CoreForm() {
        host.New("TMPM330FDFG");
        form = host.Show(0);
        host.TakeMessages();
    }

    std::string Cell(int row, int column) const {
        return Control<QTableWidget>(form, 1003)->item(row, column)->text().toStdString();
    }

    RecordingHost host;
    HWND form = nullptr;
};

TEST_F(CoreForm, TheSysTickBoxTellsTheHostAtOnceAndTheValuesOnlyWhenSaved) {
    EXPECT_EQ((Strings{TextOf(form, 1001), TextOf(form, 1005), TextOf(form, 1006)}),
              (Strings{"3", "15", "224"}));
    Type(form, 1001, "");
    Type(form, 1006, "96");
    Click(form, 1008);
    Click(form, 1004);
    EXPECT_EQ(host.TakeMessages(), Strings{"-14 systick_isr"});
    EXPECT_EQ(DisabledControls(form), (std::vector{1006U, 1007U}));
    EXPECT_EQ(host.Integer("CFG_SYSTICK_USE"), 1);

    host.SaveForm();
    host.SaveAndReopen();
    EXPECT_EQ(host.TakeMessages().at(1), "-14 systick_isr");
    EXPECT_EQ(host.Integer("CFG_SYSTICK_INTLVL"), 96);
    host.Generate();
    EXPECT_THAT(host.folder.Read("out/cpu_cfg.h"),
                HasSubstr("CFG_PREEMPTION 0\n#define CFG_PREEMPTION_MAX 3\n"
                          "#define CFG_SYSTICK_USE 0\n#define CFG_SLEEP_MODE 1\n"));
}

TEST_F(CoreForm, TheDescriptionsRangesStepsAndEnableStatesReachTheControls) {
    const auto step = [this](unsigned edit, const char* from, Qt::Key key) {
        Type(form, edit, from);
        QTest::keyClick(Control(form, edit), key);
        return TextOf(form, edit);
    };
    EXPECT_EQ((Strings{step(1001, "2", Qt::Key_Up), step(1001, "3", Qt::Key_Up),
                       step(1006, "96", Qt::Key_Up), step(1006, "32", Qt::Key_Down)}),
              (Strings{"3", "3", "128", "32"}));

    for (const std::string name : {"IDC_ED_PREEMP_BIT\"", "IDC_CHK_SYSTICK\"", "IDC_CHK_SLEEP\""}) {
        host.Edit("TMPM330.plexa", name, name + " enable='false'");
    }
    host.New("TMPM330FDFG");
    EXPECT_THAT(DisabledControls(host.Show(0)),
                testing::UnorderedElementsAre(1001, 1002, 1004, 1008));
}

TEST_F(CoreForm, OkStoresTheHandlerAndLeavesTheRestOfTheFormAsItIs) {
    Type(form, 1001, "2");
    Click(form, 1004);
    EditException(form, 5, [](HWND dialog) {
        EXPECT_EQ(QApplication::focusWidget(), Control(dialog, 1010));
        EXPECT_EQ(TextOf(dialog, 1005) + TextOf(dialog, 1009), "12Debug monitor");
        Paste(dialog, 1010, "\u3000 表示_é\u3000 \u3000");
        Click(dialog, 1);
    });
    EXPECT_EQ(host.Text("CFG_EXCEPTION_HDR", 5), "表示_é");
    EXPECT_EQ(TextOf(form, 1001), "2");
    EXPECT_FALSE(IsChecked(form, 1004));
    EXPECT_EQ(host.TakeMessages(), Strings{"-14 systick_isr"});

    host.SaveForm();
    host.SaveAndReopen();
    form = host.Show(0);
    host.SaveForm();
    EXPECT_EQ(Cell(5, 2), "表示_é");
    host.Generate();
    EXPECT_THAT(host.folder.Read("out/exception_cfg.c"),
                HasSubstr("{6, except_usage_fault},\n    {12, 表示_é},"));
}

TEST_F(CoreForm, OnlyItsButtonsCloseTheDialogAndCancelStoresNothing) {
    EditException(form, 0, [](HWND dialog) {
        Type(dialog, 1010, "handler");
        for (const unsigned id : {1010, 1, 2}) {
            EXPECT_EQ(QApplication::focusWidget(), Control(dialog, id));
            for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(Control(dialog, id), key);
            }
            PressTab();
        }
        EXPECT_TRUE(dialog->Widget().isVisible());
        Click(dialog, 2);
    });
    EXPECT_EQ(host.Text("CFG_EXCEPTION_HDR", 0), "");

    // Below the last row; a dialog would keep this from returning.
    DoubleClickRow(form, 1003, 7);
}

TEST_F(CoreForm, TheProjectMayGoWhileTheDialogIsOpen) {
    EditException(form, 0, [this](HWND /*dialog*/) { host.api->ApiNewProject(0); });
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(host.FormCaptions().size(), 5);
}

}  // namespace
