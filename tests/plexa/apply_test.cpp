/*
 * Checks how elements read from settings are applied to the controls of a form and how typed
 * numbers are corrected. An element carries range, step, base and state; applying it sets up the
 * controls, and NormalizeSpinEdit later rewrites the edit's text by the same element. Applying
 * again has to replace the state left by the element before.
 */
#include "plexa/apply.h"

#include "res/resource_ids.h"
#include "support/test_form.h"

using namespace PLEXA;

namespace {

// Rounding goes up to the next multiple of the step: 12 becomes 15. Where that passes the upper
// limit it goes down, so 97 with a limit of 98 becomes 95. Between 11 and 14 there is no multiple
// of 5, and 12 stays. An empty, oversized or overlong text gives the lower limit, and a step of 0
// or less means no rounding.
TEST(Apply, ATypedNumberIsBroughtIntoTheRangeAndOntoTheStep) {
    TestForm form(IDD_CORE);
    CEdit edit;
    form.DDX_Control(IDC_ED_INTLVL, edit);
    // clang-format off
    const struct { int32_t lower, upper, step; const char *typed, *result; } cases[] = {
        {0,   100, 1, " 007 ",             "7"},
        {0,   100, 1, "000000000000042",   "42"},
        {0,   100, 1, "12abc",             "12"},
        {0,   100, 1, "150",               "100"},
        {3,   100, 1, "",                  "3"},
        {3,   100, 1, "9999999999",        "3"},
        {3,   100, 1, "12 and a long tail", "3"},
        {0,   100, 5, "12",                "15"},
        {0,   100, 5, "15",                "15"},
        {0,   98,  5, "97",                "95"},
        {-10, 100, 5, "-7",                "-5"},
        {11,  14,  5, "12",                "12"},
        {0,   100, 0, "12",                "12"},
        {0,   100, -5, "12",               "12"},
        {0,   INT32_MAX, 10, "2147483647", "2147483640"},
    };
    // clang-format on
    for (const auto& [lower, upper, step, typed, result] : cases) {
        CZELKPlexaSpinBox element;
        element.lower = lower;
        element.upper = upper;
        element.accelerators = {{0, step}};
        edit.SetWindowText(typed);
        NormalizeSpinEdit(&edit, element);
        EXPECT_EQ(edit.GetWindowText(), result) << typed;
    }
}

TEST(Apply, ASpinBoxSetsUpBothOfItsControls) {
    TestForm form(IDD_CORE);
    SpinEdit controls;
    form.DDX_Control(IDC_ED_INTLVL, controls.edit);
    form.DDX_Control(IDC_SP_INTLVL, controls.spin);
    CZELKPlexaSpinBox element;
    element.Read(ParseElement("<s pos='-1' upper='300' base='16'><Accel inc='16'/></s>"), nullptr);

    controls.Apply(&element);
    // Position -1 appears as an unsigned 32-bit number, in decimal despite base 16.
    EXPECT_EQ(controls.edit.GetWindowText(), "4294967295");
    // The edit takes ten characters, so 0000000208 remains; 208 + 16 is 224, or 0xE0.
    Type(form.GetSafeHwnd(), IDC_ED_INTLVL, "000000020899");
    QTest::keyClick(Control(form.GetSafeHwnd(), IDC_ED_INTLVL), Qt::Key_Up);

    // What the arrows write in base 16 must not be read as 0.
    EXPECT_EQ(controls.edit.GetWindowText(), "0x00E0");
    EXPECT_EQ(controls.NumberText(), "224");
    NormalizeSpinEdit(&controls.edit, element);
    // 224 is within the range and a multiple of 16, so only the notation changes.
    EXPECT_EQ(controls.edit.GetWindowText(), "224");

    element.enable = false;
    controls.Apply(&element);
    // The two ids are those of the edit and its arrows.
    EXPECT_EQ(DisabledControls(form.GetSafeHwnd()), (std::vector{1006U, 1007U}));
}

TEST(Apply, AButtonAndAListTakeTheStateOfTheirLatestElement) {
    TestForm form(IDD_ETHERNET);
    CButton button;
    CComboBox list;
    form.DDX_Control(IDC_CHK_USE, button);
    form.DDX_Control(IDC_CB_MII, list);
    CZELKPlexaCheckBox check;
    CZELKPlexaComboBox combo;
    combo.items = {{"a"}, {"b"}, {"c"}};

    for (const bool first : {true, false}) {
        // Enabled and checked are opposites in each round, so neither can stand in for the other.
        check.enable = combo.enable = !first;
        check.checked = first;
        combo.selectedindex = first ? 2 : 1;
        ApplyToButton(&button, check);
        FillComboBox(&list, combo);
        EXPECT_EQ(button.GetCheck(), first);
        EXPECT_EQ(button.IsWindowEnabled(), !first);
        EXPECT_EQ(list.IsWindowEnabled(), !first);
        // Still three in the second round: filling removes the earlier entries first.
        EXPECT_EQ(list.GetCount(), 3);
        EXPECT_EQ(list.GetCurSel(), first ? 2 : 1);
    }
}

}  // namespace
