#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <utility>

namespace {

MessageBoxHandler g_handler;
int g_count = 0;

void ShowRealBox(const std::string& text, MessageIcon icon) {
    QMessageBox box(icon == MB_ICONERROR ? QMessageBox::Critical : QMessageBox::Warning,
                    QApplication::applicationDisplayName(), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void AfxMessageBox(const std::string& text, MessageIcon icon) {
    ++g_count;
    if (g_handler) {
        g_handler(text, icon);
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        ShowRealBox(text, icon);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

int MessageBoxCount() {
    return g_count;
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    return std::exchange(g_handler, std::move(handler));
}
