// Working the real widgets as a user does.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "platform/ui/qt/native_window.h"

/// The control with the id, anywhere below the window.
NativeWindow& FindControlWindow(HWND window, unsigned id);

template <class Widget = QWidget>
Widget* Control(HWND window, unsigned id) {
    return &dynamic_cast<Widget&>(FindControlWindow(window, id));
}

std::string TextOf(HWND window, unsigned id);
bool IsChecked(HWND window, unsigned id);
/// The ids of the window's own controls that are disabled, in template order.
std::vector<unsigned> DisabledControls(HWND window);

/// Replaces the edit's text by typing; the focus stays there.
void Type(HWND window, unsigned id, const QString& text);
/// The same through the clipboard.
void Paste(HWND window, unsigned id, const QString& text);
void Click(HWND window, unsigned id);
/// Goes to the item with the arrow keys.
void Pick(HWND window, unsigned id, const QString& item);
void DoubleClickRow(HWND window, unsigned id, int row);
void PressTab();

/// Runs `work` on the next modal window that opens. It must close it.
void WhenModal(const std::function<void(QWidget& modal)>& work);
/// Double-clicks a row of the core form's exception table and works the dialog.
void EditException(HWND coreForm, int row, const std::function<void(HWND dialog)>& work);
