#include "platform/ui/dialog.h"

#include <QDialog>
#include <QKeyEvent>

#include "platform/resources.h"
#include "platform/ui/qt/template_builder.h"

namespace {

VirtualKey VirtualKeyOf(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return VK_RETURN;
    return event.key() == Qt::Key_Escape ? VK_ESCAPE : VK_OTHER;
}

class DialogWindow : public QDialog, public NativeWindow {
public:
    explicit DialogWindow(QWidget* owner) : QDialog(owner), NativeWindow(*this, nullptr) {}

private:
    void ApplyStyle() override {
        setWindowFlag(Qt::CustomizeWindowHint);
        setWindowFlag(Qt::WindowTitleHint, HasStyle(WS_CAPTION));
        setWindowFlag(Qt::WindowSystemMenuHint, HasStyle(WS_SYSMENU));
        setWindowFlag(Qt::WindowCloseButtonHint, HasStyle(WS_SYSMENU));
    }

    // Not passed on to `QDialog`, which would close on Enter and Escape whatever the handle says.
    void keyPressEvent(QKeyEvent* event) override {
        PreTranslate({WM_KEYDOWN, VirtualKeyOf(*event)});
    }
};

}  // namespace

CDialog::CDialog(unsigned templateId, CWnd* parent) : m_templateId(templateId), m_parent(parent) {
    On(BN_CLICKED, IDOK, [this] { OnOK(); });
    On(BN_CLICKED, IDCANCEL, [this] { OnCancel(); });
}

int CDialog::DoModal() {
    const DialogTemplate* dialog = FindDialogTemplate(m_templateId);
    if (!dialog) return -1;

    const bool owned = m_parent && m_parent->IsWindow();
    auto* window = new DialogWindow(owned ? &m_parent->GetSafeHwnd()->Widget() : nullptr);
    BuildFromTemplate(*window, *dialog);
    Attach(window);
    OnInitDialog();
    const bool accepted = window->exec() == QDialog::Accepted;
    DestroyWindow();
    return accepted ? IDOK : IDCANCEL;
}

bool CDialog::PreTranslateMessage(const MSG& input) {
    if (input.message != WM_KEYDOWN || input.key == VK_OTHER) return false;
    return OnCmdMsg(input.key == VK_RETURN ? IDOK : IDCANCEL, BN_CLICKED, nullptr, nullptr);
}

bool CDialog::OnInitDialog() {
    DoDataExchange();
    return true;
}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(unsigned result) {
    if (auto* window = static_cast<DialogWindow*>(GetSafeHwnd())) {
        window->done(result == IDOK ? QDialog::Accepted : QDialog::Rejected);
    }
}
