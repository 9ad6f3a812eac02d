/*
 * Checks that the controls behave like those of Windows where Qt's own widgets would not. Each
 * test attaches handles such as CEdit to the controls of one form, then changes them once through
 * the handle, as the program does, and once through key presses and clicks, as a user does. The
 * two ways differ in what they restrict and in whether they notify. Bind counts the notifications
 * of all attached controls in a single counter.
 */
#include "platform/ui/controls.h"

#include <QToolButton>

#include "res/resource_ids.h"
#include "support/test_form.h"

namespace {

struct Controls : testing::Test {
    template <class Handle>
    void Bind(unsigned id, Handle& handle, int code) {
        form.DDX_Control(id, handle);
        form.On(code, id, [this] { ++notifications; });
    }

    TestForm form{IDD_CLOCK_330};
    // Initialised from `form`, so it has to stay declared after it.
    HWND window = form.GetSafeHwnd();
    int notifications = 0;
};

TEST_F(Controls, AnEditRestrictsTypingButNotTheProgramAndNotifiesBoth) {
    CEdit edit;
    Bind(IDC_ED_HIOSC, edit, EN_CHANGE);
    edit.LimitText(3);

    edit.SetWindowText("not a number");
    // The same text again still notifies, whereas Qt reports only a change.
    edit.SetWindowText("not a number");
    EXPECT_EQ(edit.GetWindowText(), "not a number");
    EXPECT_EQ(notifications, 2);

    Type(window, IDC_ED_HIOSC, "1a-2 345");
    EXPECT_EQ(edit.GetWindowText(), "123");
    // Two from the program, one for the old text going, and one for each accepted digit. The
    // letter, the sign and the space are ignored, and 4 and 5 exceed the limit of three.
    EXPECT_EQ(notifications, 2 + 1 + 3);
    QTest::keyClick(Control(window, IDC_ED_HIOSC), Qt::Key_Z, Qt::ControlModifier);
    // Undo must not bring back an earlier text.
    EXPECT_EQ(edit.GetWindowText(), "123");
}

TEST_F(Controls, OnlyAClickClearsTheRestOfARadioGroupAndNotifies) {
    CButton oscillator;
    CButton pll;
    CButton otherGroup;
    Bind(IDC_RD_PLLSEL_OSC, oscillator, BN_CLICKED);
    Bind(IDC_RD_PLLSEL_PLL, pll, BN_CLICKED);
    Bind(IDC_RD_FPSEL0_FC, otherGroup, BN_CLICKED);

    for (CButton* button : {&oscillator, &pll, &otherGroup}) button->SetCheck(true);
    // Set by the program, two buttons of one group can be on together.
    EXPECT_TRUE(oscillator.GetCheck() && pll.GetCheck());
    EXPECT_EQ(notifications, 0);

    Click(window, IDC_RD_PLLSEL_PLL);
    EXPECT_TRUE(!oscillator.GetCheck() && pll.GetCheck() && otherGroup.GetCheck());
    QTest::keyClick(Control(window, IDC_RD_PLLSEL_PLL), Qt::Key_Down);
    EXPECT_TRUE(oscillator.GetCheck() && !pll.GetCheck());
    // The click notifies although the button was on already, and the arrow key counts as a click.
    EXPECT_EQ(notifications, 2);

    // A group may end up with nothing selected, which Qt's exclusive buttons refuse.
    oscillator.SetCheck(false);
    EXPECT_FALSE(oscillator.GetCheck());
}

TEST_F(Controls, AListSelectsNothingByItselfOrOutsideItsItems) {
    CComboBox list;
    Bind(IDC_CB_GEAR, list, CBN_SELCHANGE);
    list.AddString("a");
    list.AddString("b");
    EXPECT_EQ(list.GetCurSel(), -1);
    list.SetCurSel(1);
    // Index 2 is past the two entries and clears the selection.
    list.SetCurSel(2);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(notifications, 0);

    Pick(window, IDC_CB_GEAR, "a");
    EXPECT_EQ(notifications, 1);
}

TEST_F(Controls, AnUpDownStepsWhatWasTypedWithinItsRange) {
    CSpinButtonCtrl arrows;
    form.DDX_Control(IDC_SP_HIOSC, arrows);
    arrows.SetRange32(10, 40);
    // Pairs of seconds and step. A single step uses the first pair, although its time is far off.
    arrows.SetAccel({{1000, 8}, {2000, 100}});
    QWidget* edit = Control(window, IDC_ED_HIOSC);

    Type(window, IDC_ED_HIOSC, "30");
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(TextOf(window, IDC_ED_HIOSC), "38");
    QTest::keyClick(edit, Qt::Key_Up);
    // 38 + 8 would be 46, so the upper limit applies.
    EXPECT_EQ(TextOf(window, IDC_ED_HIOSC), "40");

    arrows.SetBase(16);
    QWidget* down = Control(window, IDC_SP_HIOSC)->findChildren<QToolButton*>().at(1);
    QTest::mouseClick(down, Qt::LeftButton);
    QTest::mouseClick(down, Qt::LeftButton);
    // 40 - 8 - 8 is 24, or 0x18. The second step has to read back the hexadecimal text that the
    // first one wrote.
    EXPECT_EQ(TextOf(window, IDC_ED_HIOSC), "0x0018");

    arrows.EnableWindow(false);
    QTest::keyClick(edit, Qt::Key_Up);
    EXPECT_EQ(TextOf(window, IDC_ED_HIOSC), "0x0018");
}

TEST_F(Controls, AHeldArrowTakesTheStepWhoseTimeHasCome) {
    CSpinButtonCtrl arrows;
    form.DDX_Control(IDC_SP_HIOSC, arrows);
    arrows.SetRange32(0, 1'000'000);
    arrows.SetAccel({{0, 1}, {1, 1'000'000}});
    arrows.SetPos32(0);

    // The button is pressed and not released: the first step comes at once, the large one after a
    // second, cut off at the upper limit.
    QTest::mousePress(Control(window, IDC_SP_HIOSC)->findChild<QToolButton*>(), Qt::LeftButton);
    EXPECT_EQ(TextOf(window, IDC_ED_HIOSC), "1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return TextOf(window, IDC_ED_HIOSC) == "1000000"; }, 10'000));
}

}  // namespace
