/*
 * Drives the main window as a user would, with real clicks, shortcuts and dialogs, and checks the
 * result in the saved files and in the configurator behind the window. The fixture creates a
 * project, saves it as a.zvn and opens it in the window, so each test starts from an unchanged
 * file. Window and configurator share one state: what a form changes shows up in the
 * configurator's frame. An answer to a modal dialog has to be arranged before the key press or
 * call that opens it, because that call returns only once the dialog is closed.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "host/main_window.h"
#include "support/scratch_folder.h"
#include "support/widgets.h"

using testing::HasSubstr;

namespace {

struct HostWindow : testing::Test {
    HostWindow() {
        std::string error;
        // The chain stops at the first step that fails, and `error` then tells why.
        EXPECT_TRUE(configurator.Load({ORVIK_ROOT, 1033}, error) &&
                    configurator.New("TMPM369FDFG", "-", error) &&
                    configurator.Save(folder.Path("a.zvn"), error))
            << error;
        // The window is built only now, as it needs a configurator that has been loaded; hence the
        // optional member.
        window.emplace(configurator, 1033);
        window->show();
        window->OpenFile(folder.Path("a.zvn"));
    }

    void Activate() {
        window->activateWindow();
        // Qt delivers shortcuts only to an active window, and activation takes effect some time
        // after the request.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&*window));
    }
    void Press(const char* shortcut) {
        Activate();
        QTest::keySequence(&*window, QKeySequence(shortcut));
    }
    FormTree* Tree() {
        for (QTreeWidget* tree : window->findChildren<QTreeWidget*>()) {
            if (auto* forms = dynamic_cast<FormTree*>(tree)) return forms;
        }
        return nullptr;
    }
    HWND Show(int form) {
        Activate();
        // `form` counts the children of the tree's first top-level item. The rectangle is in
        // viewport coordinates, so the click goes to the viewport.
        const QRect item = Tree()->visualItemRect(Tree()->topLevelItem(0)->child(form));
        QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, {}, item.center());
        return configurator.Frame().GetActiveView()->GetSafeHwnd();
    }
    void AnswerWith(QMessageBox::StandardButton answer) {
        WhenModal(
            [answer](QWidget& box) { dynamic_cast<QMessageBox&>(box).button(answer)->click(); });
    }
    void ChooseFile(const std::string& name) {
        // The path is captured by value because the handler runs after this method has returned.
        WhenModal([path = folder.Path(name)](QWidget& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
            // accept() is protected in QFileDialog but public in QDialog, hence the cast.
            dynamic_cast<QDialog&>(dialog).accept();
        });
    }

    ScratchFolder folder;
    MessageBoxRecorder boxes;
    Configurator configurator;
    // Declared after the configurator so that it is destroyed first.
    std::optional<MainWindow> window;
};

TEST_F(HostWindow, TheShownFormIsSavedBeforeASwitchACheckAndASave) {
    // A fresh project has one kernel object; this click brings four more.
    Click(Show(2), 9036);
    EXPECT_EQ(configurator.Frame().kernelObjects.size(), 5);

    // Above the range, and the focus stays in the edit.
    Type(Show(1), 9028, "99000000");
    // The typed value reaches the check only if the window takes over the shown form first.
    Press("F7");
    EXPECT_EQ(window->findChild<QListWidget*>()->item(0)->text(),
              "Set fsys to 80000000[Hz] or less.");

    Type(Show(0), 1006, "96");
    Press("Ctrl+S");
    const std::string saved = folder.Read("a.zvn");
    EXPECT_THAT(saved, HasSubstr(R"(<SIO name="SIO0" enable="true">)"));
    // The typed 99000000 has become 16000000 by the time of the save.
    EXPECT_THAT(saved, HasSubstr("EHOSC>16000000<"));
    EXPECT_THAT(saved, HasSubstr("SYSTICK_INTLVL>96<"));
    // No answer is arranged, since nothing is unsaved and no question may appear.
    EXPECT_TRUE(window->close());
}

TEST_F(HostWindow, TheEthernetSwitchReachesTheShownFormAndTheSources) {
    HWND form = Show(6);
    Press("Ctrl+Shift+E");
    // The form shown before the shortcut is enabled in place, without being chosen again.
    EXPECT_TRUE(DisabledControls(form).empty());
    EXPECT_TRUE(
        configurator.Frame().kernelObjects.contains({KernelObjectType::Task, "ID_ETHER0_TASK"}));

    Type(form, 9052, "9");
    Activate();
    // An empty name chooses the scratch folder itself, so the sources land at its top.
    ChooseFile("");
    Press("Ctrl+G");
    EXPECT_THAT(folder.Read("ether_cfg.c"), HasSubstr(".phy_address = 9,"));
}

TEST_F(HostWindow, UnsavedChangesAreDroppedOnlyWhenTheUserSaysSo) {
    const std::string before = folder.Read("a.zvn");
    Click(Show(0), 1008);
    ChooseFile("copy.xml");
    Press("Ctrl+Shift+S");
    EXPECT_THAT(folder.Read("copy.xml"), HasSubstr("SLEEP_MODE>true<"));

    AnswerWith(QMessageBox::Cancel);
    // Saving a copy as .xml did not count as saving the project, so closing still asks.
    EXPECT_FALSE(window->close());
    AnswerWith(QMessageBox::Discard);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(folder.Read("a.zvn"), before);

    // Discarding only skipped the save: the change is still in memory and can be saved now.
    window->show();
    AnswerWith(QMessageBox::Save);
    EXPECT_TRUE(window->close());
    EXPECT_THAT(folder.Read("a.zvn"), HasSubstr("SLEEP_MODE>true<"));
}

TEST_F(HostWindow, ANewProjectReplacesFormsAndObjectsAndARefusedFileDoesNot) {
    Activate();
    WhenModal([](QWidget& dialog) {
        const QList<QComboBox*> lists = dialog.findChildren<QComboBox*>();
        // setCurrentText picks an existing entry only, so the chip comes first and its target must
        // be listed by the next line.
        lists.at(0)->setCurrentText("TMPM369FDFG");
        lists.at(1)->setCurrentText("EVAL-369");
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    Press("Ctrl+N");
    EXPECT_EQ(configurator.Frame().kernelObjects.size(), 9);

    window->OpenFile(folder.Write("bad.zvn", "<Other/>"));
    EXPECT_THAT(boxes.texts, testing::ElementsAre(HasSubstr("is no project")));
    EXPECT_EQ(Tree()->topLevelItem(0)->text(0), "TMPM369FDFG(EVAL-369)");

    window->OpenFile(folder.Path("a.zvn"));
    // One and not ten: the objects of the project before are gone.
    EXPECT_EQ(configurator.Frame().kernelObjects.size(), 1);
}

}  // namespace
