#include "platform/ui/property_sheet.h"

#include <QTabBar>
#include <QTabWidget>

#include "platform/resources.h"
#include "platform/ui/qt/template_builder.h"

namespace {

class SheetWindow : public ChildWindow<QTabWidget> {
public:
    using ChildWindow::ChildWindow;
    // Taking the tabs apart changes the current one.
    ~SheetWindow() override { blockSignals(true); }

    /// Each tab holds an empty widget, into which its page is built.
    QWidget& Client() override { return *currentWidget(); }

private:
    void ApplyStyle() override {
        const Qt::FocusPolicy policy = HasStyle(WS_TABSTOP) ? Qt::TabFocus : Qt::NoFocus;
        setFocusPolicy(policy);
        tabBar()->setFocusPolicy(policy);
    }
};

}  // namespace

bool CPropertyPage::OnInitDialog() {
    DoDataExchange();
    return true;
}

bool CPropertySheet::Create(CWnd* parent, Style style) {
    if (!parent || !parent->IsWindow()) return false;
    for (Tab& tab : m_pages) {
        tab.dialog = FindDialogTemplate(tab.page->m_templateId);
        if (!tab.dialog) return false;
    }

    auto* window = new SheetWindow(*parent->GetSafeHwnd());
    window->SetStyle(style);
    Attach(window);
    for (const Tab& tab : m_pages) {
        window->addTab(new QWidget(window),
                       QString::fromStdString(std::string(tab.dialog->caption)));
    }
    QObject::connect(window, &QTabWidget::currentChanged,
                     [this](int index) { OnTabChosen(index); });
    if (!m_pages.empty()) OnTabChosen(0);
    ShowWindow(style & WS_VISIBLE ? SW_SHOW : SW_HIDE);
    return true;
}

void CPropertySheet::OnTabChosen(int index) {
    if (index == m_active) return;
    if (m_active >= 0 && !GetPage(m_active)->OnKillActive()) {
        static_cast<SheetWindow*>(GetSafeHwnd())->setCurrentIndex(m_active);
        return;
    }

    m_active = index;
    CPropertyPage& page = *GetPage(index);
    if (!page.IsWindow()) CreatePageWindow(index);
    page.EnableWindow(true);
    page.ShowWindow(SW_SHOW);
    page.OnSetActive();
}

void CPropertySheet::CreatePageWindow(int index) {
    const Tab& tab = m_pages.at(index);
    auto* window = new ChildWindow<QWidget>(*GetSafeHwnd());
    BuildFromTemplate(*window, *tab.dialog);
    if (!(GetStyle() & WS_EX_CONTROLPARENT)) {
        for (NativeWindow* control : window->Children()) {
            control->SetStyle(control->GetStyle() & ~WS_TABSTOP);
        }
    }
    tab.page->Attach(window);
    tab.page->OnInitDialog();
}
