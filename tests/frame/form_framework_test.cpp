/*
 * Checks a form manager, a tabbed property sheet and a masked edit control on Qt widgets. The form
 * tests share a fixture that fills a manager with four forms inside a recording host, then select,
 * hide or destroy windows and compare ids, visibility and the active view. The sheet test changes
 * pages through the tab widget, and the edit tests send keys and clicks to a control bound by
 * DDX_Control.
 */
#include <gmock/gmock.h>

#include <QTabWidget>

#include "frame/gui/masked_edit.h"
#include "frame/gui/property_sheet.h"
#include "platform/exception.h"
#include "res/resource_ids.h"
#include "support/test_form.h"

namespace {

using Ids = std::vector<unsigned>;

// The second parameter lets a form fail late: a control id that the template lacks makes
// DDX_Control throw.
template <unsigned kTemplate, unsigned kBoundControl = IDC_ED_INTLVL>
struct PlainForm : GUI::CZELKpFormView {
    PlainForm() : CZELKpFormView(kTemplate) {}
    void DoDataExchange() override { DDX_Control(kBoundControl, control); }
    CEdit control;
};

struct FormList : testing::Test {
    FormList() {
        forms.frame = &host;
        for (int count = 0; count < 4; ++count) Create<PlainForm<IDD_CORE>>();
    }
    // Runs before the members are destroyed, so the forms go while the host and the resources
    // still exist.
    ~FormList() override { forms.DestroyAllForms(); }

    template <class Form>
    CView* Create() {
        const FormContext context;
        const CRuntimeClass formClass = MakeRuntimeClass<Form>("Form");
        return forms.CreateForm(&context, &formClass, "caption", 1, 2);
    }

    Ids ControlIds() const {
        Ids ids;
        for (const FormEntry& entry : forms.entries) {
            ids.push_back(entry.view->GetDlgCtrlID());
            // A form is visible exactly when it carries 0xE900; the others have 0xE901 plus their
            // index in entries.
            EXPECT_EQ(entry.view->GetSafeHwnd()->Widget().isHidden(), ids.back() != 0xE900);
        }
        return ids;
    }

    RecordingHost host{RecordingHost::kLinkedIn};
    const CZELKpStaticModuleResource resources;
    GUI::CZELKpFormManager forms;
};

TEST_F(FormList, OnlyTheSelectedFormShowsAndHasTheMainPanesId) {
    EXPECT_EQ(ControlIds(), (Ids{0xE901, 0xE902, 0xE903, 0xE904}));
    forms.SelectForm(2);
    forms.SelectForm(1);
    // Indexes start at 0, so 4 lies one past the last form and leaves form 1 selected.
    forms.SelectForm(4);
    EXPECT_EQ(ControlIds(), (Ids{0xE901, 0xE900, 0xE903, 0xE904}));
    EXPECT_EQ(host.GetActiveView(), forms.entries[1].view);
    forms.HideActiveView();
    EXPECT_EQ(ControlIds(), (Ids{0xE901, 0xE902, 0xE903, 0xE904}));
}

TEST_F(FormList, CurrentFollowsItsFormWhoeverDestroysAWindow) {
    forms.SelectForm(2);
    CView* shown = forms.entries[2].view;

    // Deleting the widget bypasses the manager, which still has to drop entry 0, move current from
    // 2 to 1 and renumber the rest: the last form goes from 0xE904 to 0xE903.
    delete &forms.entries[0].view->GetSafeHwnd()->Widget();
    EXPECT_EQ(forms.entries.at(forms.current).view, shown);
    EXPECT_EQ(ControlIds(), (Ids{0xE901, 0xE900, 0xE903}));

    shown->DestroyWindow();
    EXPECT_EQ(forms.current, 0);
    EXPECT_EQ(host.GetActiveView(), nullptr);

    host.DestroyWindow();
    EXPECT_TRUE(forms.entries.empty());
}

TEST_F(FormList, AFormThatCannotBeMadeLeavesNeitherEntryNorWindow) {
    EXPECT_EQ(Create<PlainForm<4711>>(), nullptr);
    EXPECT_THROW((Create<PlainForm<IDD_CORE, 4711>>()), CException);
    EXPECT_EQ(forms.entries.size(), 4);
    EXPECT_EQ(host.GetChildWindows().size(), 4);
}

// Disabling one control leaves a visible mark that UpdateControlStates has run; mayLeave can veto
// a page change.
struct LoggingPage : GUI::CZELKpPropertyPage {
    LoggingPage() : CZELKpPropertyPage(IDD_CLOCK_330) {}
    void UpdateControlStates() override {
        if (IsReady()) ::EnableWindow(GetSafeHwnd()->FindChild(IDC_ED_FS), false);
    }
    bool OnKillActive() override { return mayLeave; }
    bool mayLeave = true;
};

TEST(PropertySheet, APageIsMadeOnActivationAndEnabledAsAWhole) {
    TestForm form(IDD_CLOCK);
    const CZELKpStaticModuleResource resources;
    LoggingPage first;
    LoggingPage second;
    GUI::CZELKpPropertySheet sheet;
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    second.SetEnabled(false);
    ASSERT_TRUE(sheet.Create(&form, WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(DisabledControls(first.GetSafeHwnd()), Ids{IDC_ED_FS});

    auto& tabs = dynamic_cast<QTabWidget&>(*sheet.GetSafeHwnd());
    first.mayLeave = false;
    tabs.setCurrentIndex(1);
    // The veto in OnKillActive stops the change before the second page gets a window.
    EXPECT_FALSE(second.IsWindow());
    first.mayLeave = true;
    tabs.setCurrentIndex(1);
    EXPECT_EQ(DisabledControls(second.GetSafeHwnd()).size(), second.GetChildWindows().size());

    sheet.EnableAllPages();
    // Enabling a page must apply UpdateControlStates again, or IDC_ED_FS would end up enabled too.
    EXPECT_EQ(DisabledControls(second.GetSafeHwnd()), Ids{IDC_ED_FS});
}

TEST(MaskedEdit, FiltersTypingAfterFoldingItsCaseButNotPasting) {
    TestForm form(IDD_SIO);
    CQRXMaskedEdit edit;
    form.DDX_Control(IDC_ED_DEVID, edit);
    // Folding comes before filtering: with ES_LOWERCASE, B becomes b and passes the list abc,
    // while without a style it is dropped. An empty list filters nothing.
    const std::tuple<Style, const char32_t*, const char*> cases[] = {{0, U"", "aBz ."},
                                                                     {0, U"abc", "a"},
                                                                     {ES_LOWERCASE, U"abc", "ab"},
                                                                     {ES_UPPERCASE, U"ABC", "AB"}};
    for (const auto& [style, valid, entered] : cases) {
        edit.ModifyStyle(ES_LOWERCASE | ES_UPPERCASE, style);
        edit.validCharacters = valid;
        Type(form.GetSafeHwnd(), IDC_ED_DEVID, "aBz .");
        EXPECT_EQ(edit.GetWindowText(), entered);
    }
    // ES_UPPERCASE and the list ABC are still set from the last case, yet pasted text is neither
    // folded nor filtered.
    Paste(form.GetSafeHwnd(), IDC_ED_DEVID, "x y");
    EXPECT_EQ(edit.GetWindowText(), "x y");
    QTest::keyClick(Control(form.GetSafeHwnd(), IDC_ED_DEVID), Qt::Key_Backspace);
    EXPECT_EQ(edit.GetWindowText(), "x ");
}

TEST(MaskedEdit, OffersItsTooltipWhileThatIsSwitchedOn) {
    TestForm form(IDD_SIO);
    CQRXMaskedEdit edit;
    EXPECT_THROW(edit.SetTooltip("text"), CException);
    form.DDX_Control(IDC_ED_DEVID, edit);
    const auto offered = [&] {
        QWidget& widget = edit.GetSafeHwnd()->Widget();
        QTest::mouseClick(&widget, Qt::LeftButton);
        return widget.toolTip().toStdString();
    };

    EXPECT_EQ(offered(), "");
    edit.OnInitControl(0, nullptr);
    EXPECT_EQ(offered(), "ToolTip");
    edit.SetTooltip("changed");
    edit.OnUpdateToolTips(0x20);
    EXPECT_EQ(offered(), "changed");
    edit.SetTooltip(nullptr);
    EXPECT_EQ(offered(), "");
}

}  // namespace
