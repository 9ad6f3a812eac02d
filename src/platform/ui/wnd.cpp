#include "platform/ui/wnd.h"

#include "platform/encoding.h"
#include "platform/exception.h"
#include "platform/ui/qt/native_window.h"

void EnableWindow(HWND window, bool enable) {
    if (window) window->Widget().setEnabled(enable);
}

CWnd::~CWnd() {
    if (NativeWindow* window = m_window) {
        window->Detach();
        delete window;
    }
}

void CWnd::DestroyWindow() {
    delete m_window;
}

bool CWnd::IsWindowEnabled() const {
    return m_window && !m_window->Widget().testAttribute(Qt::WA_ForceDisabled);
}

void CWnd::EnableWindow(bool enable) {
    ::EnableWindow(m_window, enable);
}

void CWnd::ShowWindow(ShowCommand command) {
    if (m_window) m_window->Widget().setVisible(command == SW_SHOW);
}

std::string CWnd::GetWindowText() const {
    return Utf8ToCp932(GetWindowTextUtf8());
}

void CWnd::SetWindowText(const std::string& text) {
    SetWindowTextUtf8(Cp932ToUtf8(text));
}

std::string CWnd::GetWindowTextUtf8() const {
    return m_window ? m_window->Text().toStdString() : std::string();
}

void CWnd::SetWindowTextUtf8(const std::string& text) {
    if (m_window) m_window->SetText(QString::fromStdString(text));
}

unsigned CWnd::GetDlgCtrlID() const {
    return m_window ? m_window->Id() : 0;
}

void CWnd::SetDlgCtrlID(unsigned id) {
    if (m_window) m_window->SetId(id);
}

Style CWnd::GetStyle() const {
    return m_window ? m_window->GetStyle() : 0;
}

void CWnd::ModifyStyle(Style remove, Style add) {
    if (m_window) m_window->SetStyle((GetStyle() & ~remove) | add);
}

CRect CWnd::GetWindowRect() const {
    if (!m_window) return {};
    const QRect place = m_window->Widget().geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

void CWnd::MoveWindow(const CRect& place) {
    if (m_window) m_window->Widget().setGeometry(place.left, place.top, place.width, place.height);
}

std::vector<HWND> CWnd::GetChildWindows() const {
    return m_window ? m_window->Children() : std::vector<HWND>();
}

bool CWnd::OnCmdMsg(unsigned id, int code, void* /*extra*/, AFX_CMDHANDLERINFO* handlerInfo) {
    for (const Handler& handler : m_messageMap) {
        if (handler.code != code || handler.id != id) continue;
        if (handlerInfo) {
            handlerInfo->target = this;
        } else {
            // A copy, because a handler may end up destroying this window and its map.
            const std::function<void()> run = handler.run;
            run();
        }
        return true;
    }
    return false;
}

void CWnd::Attach(HWND window) {
    window->Attach(*this);
    PreSubclassWindow();
}

void CWnd::DDX_Control(unsigned id, CWnd& control) {
    NativeWindow* child = m_window ? m_window->FindChild(id) : nullptr;
    if (!child) throw CException("The dialog template has no control " + std::to_string(id) + ".");
    control.Attach(child);
}

void CWnd::On(int code, unsigned id, std::function<void()> handler) {
    m_messageMap.push_back({code, id, std::move(handler)});
}

void CWnd::OnChildNotification(unsigned id, int code) {
    OnCmdMsg(id, code, nullptr, nullptr);
}
