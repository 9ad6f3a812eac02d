#pragma once

#include <QComboBox>
#include <QTableWidget>

#include "platform/ui/qt/native_window.h"

/// Notifies the user's choices, and no selection that the program makes.
class DropDownListWindow : public ChildWindow<QComboBox> {
public:
    explicit DropDownListWindow(NativeWindow& parent);

    QString Text() const override { return currentText(); }
};

class ListViewWindow : public ChildWindow<QTableWidget> {
public:
    explicit ListViewWindow(NativeWindow& parent);

private:
    void ApplyStyle() override;
    void showEvent(QShowEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
