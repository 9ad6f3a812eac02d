#include "platform/ui/qt/native_window.h"

#include <QFrame>

NativeWindow::NativeWindow(QWidget& widget, NativeWindow* parent)
    : m_widget(widget), m_parent(parent) {
    if (m_parent) m_parent->m_children.push_back(this);
}

NativeWindow::~NativeWindow() {
    WindowEvents* events = m_events;
    if (events) events->OnDestroy();
    // Detached first: what the children notify while they go must reach no handler.
    Detach();
    while (!m_children.empty()) delete m_children.back();
    if (m_parent) std::erase(m_parent->m_children, this);
    if (events) events->PostNcDestroy();
}

NativeWindow* NativeWindow::FindChild(unsigned id) const {
    for (NativeWindow* child : m_children) {
        if (child->m_id == id) return child;
    }
    return nullptr;
}

void NativeWindow::SetStyle(Style style) {
    m_style = style;
    ApplyStyle();
}

void NativeWindow::Attach(WindowEvents& events) {
    Detach();
    m_events = &events;
    events.m_window = this;
}

void NativeWindow::Detach() {
    if (m_events) m_events->m_window = nullptr;
    m_events = nullptr;
}

void NativeWindow::ApplyStyle() {
    if (HasStyle(WS_TABSTOP)) {
        m_widget.setFocusPolicy(Qt::StrongFocus);
    } else if (m_widget.focusPolicy() != Qt::NoFocus) {
        m_widget.setFocusPolicy(Qt::ClickFocus);
    }

    if (auto* frame = qobject_cast<QFrame*>(&m_widget)) {
        const int shape = HasStyle(WS_BORDER | WS_EX_CLIENTEDGE) ? QFrame::StyledPanel
                          : HasStyle(WS_EX_STATICEDGE)           ? QFrame::Panel
                                                                 : QFrame::NoFrame;
        frame->setFrameStyle(shape | QFrame::Sunken);
    }
}

void NativeWindow::Notify(int code) {
    if (m_parent && m_parent->m_events) m_parent->m_events->OnChildNotification(m_id, code);
}

bool NativeWindow::PreTranslate(const MSG& input) {
    return m_events && m_events->PreTranslateMessage(input);
}
