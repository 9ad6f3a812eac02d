#include "platform/ui/qt/edit_window.h"

#include <QKeyEvent>
#include <algorithm>
#include <optional>

#include "platform/ui/feedback.h"

namespace {

std::optional<InputMessage> MouseMessageOf(const QEvent& event) {
    if (event.type() == QEvent::MouseMove) return WM_MOUSEMOVE;
    const bool pressed = event.type() == QEvent::MouseButtonPress;
    if (!pressed && event.type() != QEvent::MouseButtonRelease) return std::nullopt;
    if (static_cast<const QMouseEvent&>(event).button() != Qt::LeftButton) return std::nullopt;
    return pressed ? WM_LBUTTONDOWN : WM_LBUTTONUP;
}

}  // namespace

EditWindow::EditWindow(NativeWindow& parent) : ChildWindow(parent) {
    connect(this, &QLineEdit::textEdited, [this] { OnEdited(); });
}

void EditWindow::SetText(const QString& text) {
    setText(text);
    m_notifiedText = text;
    Notify(EN_CHANGE);
}

char32_t EditWindow::FoldCase(char32_t character) const {
    if (HasStyle(ES_UPPERCASE)) return QChar::toUpper(character);
    return HasStyle(ES_LOWERCASE) ? QChar::toLower(character) : character;
}

void EditWindow::ApplyStyle() {
    NativeWindow::ApplyStyle();
    setReadOnly(HasStyle(ES_READONLY));
    if (isReadOnly()) {
        QPalette dimmed;
        dimmed.setColor(QPalette::Base, dimmed.color(QPalette::Window));
        setPalette(dimmed);
    }
}

bool EditWindow::event(QEvent* event) {
    const std::optional<InputMessage> mouse = MouseMessageOf(*event);
    return (mouse && PreTranslate({*mouse})) || QLineEdit::event(event);
}

void EditWindow::keyPressEvent(QKeyEvent* event) {
    const QString admitted = Admit(event->text(), event->modifiers() & Qt::ControlModifier);
    if (admitted == event->text()) {
        QLineEdit::keyPressEvent(event);
    } else if (!admitted.isEmpty() && !isReadOnly()) {
        insert(admitted);
    }
}

void EditWindow::inputMethodEvent(QInputMethodEvent* event) {
    event->setCommitString(Admit(event->commitString(), false), event->replacementStart(),
                           event->replacementLength());
    QLineEdit::inputMethodEvent(event);
}

void EditWindow::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // The edit's own context menu takes the focus only for a moment.
    if (event->reason() != Qt::PopupFocusReason) Notify(EN_KILLFOCUS);
}

QString EditWindow::Admit(const QString& typed, bool controlKey) {
    std::u32string admitted;
    for (const char32_t character : typed.toStdU32String()) {
        if (Events() && !Events()->OnChar(character, controlKey)) continue;
        if (controlKey || !QChar::isPrint(character)) {
            admitted += character;
        } else if (HasStyle(ES_NUMBER) && (character < U'0' || character > U'9')) {
            MessageBeep();
        } else {
            admitted += FoldCase(character);
        }
    }
    return QString::fromStdU32String(admitted);
}

void EditWindow::OnEdited() {
    // Qt's own limit would cut the program's texts too. A text that is too long may still shrink.
    const auto excess = static_cast<int>(text().size() - std::max(m_limit, m_notifiedText.size()));
    if (excess > 0) {
        const int cursor = std::max(cursorPosition() - excess, 0);
        setText(text().remove(cursor, excess));
        setCursorPosition(cursor);
    }
    if (text() == m_notifiedText) return;
    m_notifiedText = text();
    Notify(EN_CHANGE);
}
