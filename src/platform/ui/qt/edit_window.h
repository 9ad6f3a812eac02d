#pragma once

#include <QLineEdit>

#include "platform/ui/qt/native_window.h"

/// Restricts what the user types, never what the program sets, and notifies a change for both.
class EditWindow : public ChildWindow<QLineEdit> {
public:
    explicit EditWindow(NativeWindow& parent);

    QString Text() const override { return text(); }
    void SetText(const QString& text) override;
    void SetLimit(int characters) { m_limit = characters; }
    char32_t FoldCase(char32_t character) const;

private:
    void ApplyStyle() override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    /// The characters of a typed text that may enter, in the case that the style asks for.
    QString Admit(const QString& typed, bool controlKey);
    void OnEdited();

    qsizetype m_limit = maxLength();
    QString m_notifiedText;
};
