#include <QApplication>
#include <clocale>
#include <cstdlib>

#include "host/batch.h"
#include "host/main_window.h"

namespace {

/// Qt would abort when it finds no display, after a page of advice.
void EndOnFatal(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text) {
    if (type != QtFatalMsg) return;
    std::_Exit(
        Fail(text.contains("platform plugin") ? "\"open\" needs a display" : text.toStdString()));
}

ExitStatus RunWindow(const CommandLine& line) {
    QApplication::setApplicationDisplayName("Orvik");
    Configurator configurator;
    std::string error;
    if (!configurator.Load(line.options, error)) return Fail(error);

    MainWindow window(configurator, line.options.language);
    window.show();
    if (!line.project.empty()) window.OpenFile(line.project);
    QApplication::exec();
    return kExitSuccess;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    if (const std::optional<ExitStatus> status = line.Parse(argc, argv)) return *status;

    const bool batch = line.command != CommandLine::Command::Open;
    if (batch) {
        // The batch commands build the forms too: the clock form derives the frequencies.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qunsetenv("QT_QPA_PLATFORMTHEME");
    }
    qInstallMessageHandler(EndOnFatal);

    int nameOnly = 1;
    const QApplication application(nameOnly, argv);
    // Qt takes over the user's locale, but a script must write "1.5" everywhere.
    std::setlocale(LC_NUMERIC, "C");
    return batch ? RunBatch(line) : RunWindow(line);
}
