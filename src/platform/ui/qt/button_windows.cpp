#include "platform/ui/qt/button_windows.h"

#include <QKeyEvent>
#include <algorithm>

void PushButtonWindow::ApplyStyle() {
    NativeWindow::ApplyStyle();
    setAutoDefault(false);
    setDefault(HasStyle(BS_DEFPUSHBUTTON));
}

void PushButtonWindow::keyPressEvent(QKeyEvent* event) {
    // What Enter does is the dialog's decision, not the button's.
    QAbstractButton::keyPressEvent(event);  // NOLINT(bugprone-parent-virtual-call)
}

RadioButtonWindow::RadioButtonWindow(NativeWindow& parent) : ButtonWindow(parent) {
    setAutoExclusive(false);
}

std::vector<RadioButtonWindow*> RadioButtonWindow::Group() const {
    std::vector<RadioButtonWindow*> group;
    bool reached = false;
    for (NativeWindow* sibling : Parent()->Children()) {
        if (sibling->HasStyle(WS_GROUP)) {
            if (reached) break;
            group.clear();
        }
        if (auto* button = dynamic_cast<RadioButtonWindow*>(sibling)) group.push_back(button);
        reached = reached || sibling == this;
    }
    return group;
}

void RadioButtonWindow::nextCheckState() {
    for (RadioButtonWindow* button : Group()) button->setChecked(button == this);
}

void RadioButtonWindow::keyPressEvent(QKeyEvent* event) {
    const bool back = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left;
    const bool forth = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
    if (!back && !forth) {
        QRadioButton::keyPressEvent(event);
        return;
    }

    std::vector<RadioButtonWindow*> group = Group();
    if (back) std::reverse(group.begin(), group.end());
    std::rotate(group.begin(), std::find(group.begin(), group.end(), this) + 1, group.end());
    for (RadioButtonWindow* button : group) {
        if (!button->isEnabled() || button->isHidden()) continue;
        button->setFocus();
        button->click();
        return;
    }
}
