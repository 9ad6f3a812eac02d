#include "support/widgets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QTimer>

namespace {

NativeWindow* Search(HWND window, unsigned id) {
    for (NativeWindow* child : window->Children()) {
        if (child->Id() == id) return child;
        if (NativeWindow* found = Search(child, id)) return found;
    }
    return nullptr;
}

QLineEdit* SelectAll(HWND window, unsigned id) {
    auto* edit = Control<QLineEdit>(window, id);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    return edit;
}

}  // namespace

NativeWindow& FindControlWindow(HWND window, unsigned id) {
    NativeWindow* control = Search(window, id);
    if (!control) throw std::runtime_error("no control " + std::to_string(id));
    return *control;
}

std::string TextOf(HWND window, unsigned id) {
    return FindControlWindow(window, id).Text().toStdString();
}

bool IsChecked(HWND window, unsigned id) {
    return Control<QAbstractButton>(window, id)->isChecked();
}

std::vector<unsigned> DisabledControls(HWND window) {
    std::vector<unsigned> ids;
    for (NativeWindow* control : window->Children()) {
        if (!control->Widget().isEnabled()) ids.push_back(control->Id());
    }
    return ids;
}

void Type(HWND window, unsigned id, const QString& text) {
    QLineEdit* edit = SelectAll(window, id);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void Paste(HWND window, unsigned id, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(SelectAll(window, id), Qt::Key_V, Qt::ControlModifier);
}

void Click(HWND window, unsigned id) {
    QWidget* button = Control(window, id);
    QTest::mouseClick(button, Qt::LeftButton, {}, {7, button->height() / 2});
}

void Pick(HWND window, unsigned id, const QString& item) {
    auto* list = Control<QComboBox>(window, id);
    QTest::keyClick(list, Qt::Key_Home);
    for (int steps = list->findText(item); steps > 0; --steps) QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentText(), item);
}

void DoubleClickRow(HWND window, unsigned id, int row) {
    auto* table = Control<QTableWidget>(window, id);
    const QPoint place(20, row * table->rowHeight(0) + 5);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, place);
}

void PressTab() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void WhenModal(const std::function<void(QWidget& modal)>& work) {
    QTimer::singleShot(0, [work] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; }));
        work(*modal);
    });
}

void EditException(HWND coreForm, int row, const std::function<void(HWND dialog)>& work) {
    WhenModal([work](QWidget& modal) { work(dynamic_cast<HWND>(&modal)); });
    DoubleClickRow(coreForm, 1003, row);
}
