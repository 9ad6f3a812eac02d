#include "platform/ui/feedback.h"

#include <QApplication>

namespace {

bool HasUserInterface() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

void MessageBeep() {
    if (HasUserInterface()) QApplication::beep();
}

CWaitCursor::CWaitCursor() {
    if (HasUserInterface()) QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
    if (HasUserInterface()) QApplication::restoreOverrideCursor();
}
