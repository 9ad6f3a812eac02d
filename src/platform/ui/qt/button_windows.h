#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/qt/native_window.h"

/// Notifies the user's clicks, and no state that the program sets.
template <class Base>
class ButtonWindow : public ChildWindow<Base> {
public:
    explicit ButtonWindow(NativeWindow& parent) : ChildWindow<Base>(parent) {
        QObject::connect(this, &QAbstractButton::clicked, [this] { this->Notify(BN_CLICKED); });
    }

    QString Text() const override { return this->text(); }
    void SetText(const QString& text) override { this->setText(text); }
};

using CheckBoxWindow = ButtonWindow<QCheckBox>;

class PushButtonWindow : public ButtonWindow<QPushButton> {
public:
    using ButtonWindow::ButtonWindow;

private:
    void ApplyStyle() override;
    void keyPressEvent(QKeyEvent* event) override;
};

/// The program may turn on any number of a group's buttons; the user's click leaves exactly one on.
class RadioButtonWindow : public ButtonWindow<QRadioButton> {
public:
    explicit RadioButtonWindow(NativeWindow& parent);

private:
    std::vector<RadioButtonWindow*> Group() const;
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;
};
