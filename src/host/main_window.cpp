/*
 * Shows the configurator's project in a window: the form tree and the plug-in's frame above,
 * output and kernel objects below, and menus that act on the project. Selecting a tree item saves
 * the shown form and then has the plug-in show the other. Commands that read the settings first
 * call `SaveShownForm`, since typed values may still be only in the form. Unsaved changes are
 * found by comparing a snapshot of the project with the one kept in `m_unchanged`.
 */
#include "host/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>

#include "host/chip_dialog.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/ui/qt/native_window.h"

namespace {

QString ToQString(const std::string& path) {
    return QFile::decodeName(path.c_str());
}

std::string ToPath(const QString& name) {
    return QFile::encodeName(name).toStdString();
}

// A tab widget with a single tab serves as a titled frame; it takes no focus, so the Tab key
// passes over its tab bar.
QWidget* Titled(QWidget* content, const QString& title) {
    auto* tab = new QTabWidget;
    tab->setFocusPolicy(Qt::NoFocus);
    tab->addTab(content, title);
    return tab;
}

QString TypeName(KernelObjectType type, const WindowTexts& text) {
    switch (type) {
        case KernelObjectType::Task:
            return text("タスク", "Task");
        case KernelObjectType::Semaphore:
            return text("セマフォ", "Semaphore");
        case KernelObjectType::EventFlag:
            return text("イベントフラグ", "Event flag");
        case KernelObjectType::Mailbox:
            return text("メールボックス", "Mailbox");
        case KernelObjectType::Isr:
            return text("割込みサービスルーチン", "Service routine");
    }
    // Reached only for a value outside the enumerators above.
    return {};
}

}  // namespace

MainWindow::MainWindow(Configurator& configurator, unsigned language)
    : m_configurator(configurator), m_text{language} {
    // `ShowProject` uses the panes and the actions, so both must be built before it.
    BuildPanes();
    BuildMenus();
    ShowProject("");
    resize(1200, 810);

    HostFrame& frame = m_configurator.Frame();
    frame.onKernelObjectsChanged = [this] { ShowKernelObjects(); };
    frame.onOutput = [this](int kind, const std::string& line) {
        auto* item = new QListWidgetItem(QString::fromStdString(line), m_output);
        if (kind == kOutputDetail) item->setForeground(QColor(0xC0, 0x20, 0x20));
        m_output->scrollToBottom();
    };
}

// The configurator outlives the window, so callbacks that captured `this` must not stay in its
// frame.
MainWindow::~MainWindow() {
    HostFrame& frame = m_configurator.Frame();
    frame.onKernelObjectsChanged = nullptr;
    frame.onOutput = nullptr;
    // A Qt parent deletes its children. The frame's widget belongs to the configurator, so it has
    // to leave the splitter before that is destroyed.
    frame.GetSafeHwnd()->Widget().setParent(nullptr);
    // The tree is deleted after this destructor's body, when a signal from it must no longer reach
    // `ShowCurrentForm`.
    m_tree->disconnect(this);
}

void MainWindow::BuildPanes() {
    m_tree = new FormTree;
    m_output = new QListWidget;
    m_objects = new QTreeWidget;
    m_objects->setHeaderLabels({m_text("種類", "Type"), m_text("名前", "Name")});
    m_objects->setRootIsDecorated(false);
    m_objects->setColumnWidth(0, 160);

    auto* top = new QSplitter;
    top->addWidget(m_tree);
    // This makes the splitter the widget's parent, which the destructor undoes.
    top->addWidget(&m_configurator.Frame().GetSafeHwnd()->Widget());
    top->setStretchFactor(1, 1);
    top->setSizes({260, 940});
    auto* bottom = new QSplitter;
    bottom->addWidget(Titled(m_output, m_text("出力", "Output")));
    bottom->addWidget(
        Titled(m_objects, m_text("使用中のカーネルオブジェクト", "Kernel objects in use")));
    bottom->setSizes({800, 400});
    auto* all = new QSplitter(Qt::Vertical);
    all->addWidget(top);
    all->addWidget(bottom);
    all->setStretchFactor(1, 1);
    all->setSizes({560, 200});
    setCentralWidget(all);

    // The forms join the end of the tab order, so Tab leads from the tree into the shown one.
    setTabOrder(m_output, m_objects);
    setTabOrder(m_objects, m_tree);
    m_tree->setFocus();
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { ShowCurrentForm(); });
}

void MainWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(m_text("ファイル(&F)", "&File"));
    QMenu* project = menuBar()->addMenu(m_text("プロジェクト(&P)", "&Project"));
    const auto add = [this](QMenu* menu, const QString& text, const char* keys, auto command) {
        return menu->addAction(text, QKeySequence(keys), this, command);
    };

    add(file, m_text("新規(&N)...", "&New..."), "Ctrl+N", &MainWindow::New);
    add(file, m_text("開く(&O)...", "&Open..."), "Ctrl+O", &MainWindow::Open);
    m_projectCommands = {
        add(file, m_text("保存(&S)", "&Save"), "Ctrl+S", &MainWindow::Save),
        add(file, m_text("名前を付けて保存/エクスポート(&A)...", "Save &as or export..."),
            "Ctrl+Shift+S", &MainWindow::SaveAs),
        add(project, m_text("設定のチェック(&C)", "&Check settings"), "F7", &MainWindow::Check),
        add(project, m_text("ソース生成(&G)...", "&Generate sources..."), "Ctrl+G",
            &MainWindow::Generate),
    };
    file->addSeparator();
    add(file, m_text("終了(&Q)", "&Quit"), "Ctrl+Q", &MainWindow::close);
    project->addSeparator();
    m_ethernet = add(project, m_text("Ethernetを使用する(&E)", "Use &Ethernet"), "Ctrl+Shift+E",
                     &MainWindow::SwitchEthernet);
    // The action passes its new check state to `SwitchEthernet`. `setChecked` in `ShowProject`
    // does not trigger the action, so showing a project does not switch anything.
    m_ethernet->setCheckable(true);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // An event that is not accepted leaves the window open.
    event->setAccepted(MayDropProject());
}

void MainWindow::New() {
    if (!MayDropProject()) return;
    const std::optional<ProjectChip> chip = AskForChip(this, m_configurator.Catalogue(), m_text);
    if (!chip) return;

    std::string error;
    const bool created = m_configurator.New(chip->name, chip->target, error);
    // A failed attempt may leave the earlier project in place; then the window stays as it is. If
    // no project is left, the window must show that.
    if (created || !m_configurator.HasProject()) ShowProject("");
    ShowError(error);
}

void MainWindow::Open() {
    if (!MayDropProject()) return;
    const QString file =
        QFileDialog::getOpenFileName(this, m_text("プロジェクトを開く", "Open project"),
                                     ToQString(m_file), "Orvik (*.zvn *.xml)");
    if (!file.isEmpty()) OpenFile(ToPath(file));
}

void MainWindow::OpenFile(const std::string& file) {
    std::string error;
    const bool opened = m_configurator.Open(file, error);
    // As in `New`, a failure that leaves a project open keeps its display and file name.
    if (opened || !m_configurator.HasProject()) ShowProject(AbsolutePath(file));
    ShowError(error);
}

bool MainWindow::Save() {
    return m_file.empty() ? SaveAs() : SaveTo(m_file);
}

// False when the dialog is cancelled, as well as when `SaveTo` answers false.
bool MainWindow::SaveAs() {
    const QString exportFilter = m_text("エクスポート (*.xml)", "Export (*.xml)");
    QFileDialog dialog(this, m_text("名前を付けて保存/エクスポート", "Save as or export"),
                       QFileInfo(ToQString(m_file)).path());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({m_text("プロジェクト (*.zvn)", "Project (*.zvn)"), exportFilter});
    dialog.setDefaultSuffix(kProjectExtension);
    // The default suffix is appended to a name typed without one, so it has to follow the chosen
    // filter.
    connect(&dialog, &QFileDialog::filterSelected, [&](const QString& filter) {
        dialog.setDefaultSuffix(filter == exportFilter ? kExportExtension : kProjectExtension);
    });
    return dialog.exec() == QDialog::Accepted && SaveTo(ToPath(dialog.selectedFiles().value(0)));
}

// False after a successful export to another file, too. With "a.xml" open, saving to "a.xml" is a
// normal save, while "b.xml" is only a copy: `m_file` and `m_unchanged` stay, and the project
// still counts as unsaved if it was.
bool MainWindow::SaveTo(const std::string& file) {
    SaveShownForm();
    std::string error;
    if (!m_configurator.Save(file, error)) {
        ShowError(error);
        return false;
    }
    statusBar()->showMessage(m_text("保存しました: %1", "Saved: %1").arg(ToQString(file)));

    // An export is a copy; the project stays in its own file.
    if (file != m_file && QFileInfo(ToQString(file)).suffix() == kExportExtension) return false;
    m_file = file;
    // From here on `MayDropProject` compares with the saved state.
    m_unchanged = m_configurator.Snapshot();
    ShowTitle();
    return true;
}

void MainWindow::Check() {
    SaveShownForm();
    // The list then holds only the lines of this check, which arrive through `onOutput` while it
    // runs.
    m_output->clear();
    statusBar()->showMessage(
        m_configurator.Api().ApiCheckSettings()
            ? m_text("設定に問題はありません。", "The settings pass the checks.")
            : m_text("設定に問題があります。", "The settings need attention."));
}

void MainWindow::Generate() {
    const QString start =
        m_outputFolder.isEmpty() ? QFileInfo(ToQString(m_file)).path() : m_outputFolder;
    const QString folder =
        QFileDialog::getExistingDirectory(this, m_text("出力フォルダ", "Output folder"), start);
    if (folder.isEmpty()) return;
    // Offered as the start folder next time, until `ShowProject` clears it.
    m_outputFolder = folder;

    SaveShownForm();
    m_output->clear();
    // The counter runs on across checks and earlier generations, so only its growth tells about
    // this run: 3 before and 5 after means two new detail lines, and the generation counts as
    // failed even if the call succeeded.
    const int earlierFailures = m_configurator.Frame().detailLines;
    std::string error;
    // The order of the operands matters: the counter must be read after `Generate` has run.
    const bool generated = m_configurator.Generate(ToPath(folder), error) &&
                           m_configurator.Frame().detailLines == earlierFailures;
    statusBar()->showMessage(
        generated ? m_text("ソースを生成しました: %1", "Sources generated: %1").arg(folder)
                  : m_text("ソース生成に失敗しました。", "Generation failed."));
    ShowError(error);
}

void MainWindow::SwitchEthernet(bool use) {
    // Selecting the form again below reloads its values, so what was typed must be stored first.
    SaveShownForm();
    m_configurator.SetEthernetInUse(use);
    // A form loads the values each time it is selected.
    m_configurator.Command(ZELK_CMD_SELECT_FORM, m_shownForm);
}

void MainWindow::ShowProject(const std::string& file) {
    const bool open = m_configurator.HasProject();
    m_file = file;
    // Must come before the tree is filled. `Fill` makes the first form current and so calls
    // `ShowCurrentForm`; with the old number still here, that would save the previous project's
    // form into the new one, or take form 0 for already shown.
    m_shownForm = -1;
    m_outputFolder.clear();
    m_output->clear();
    m_tree->clear();
    ShowKernelObjects();
    for (QAction* command : m_projectCommands) command->setEnabled(open);
    m_ethernet->setEnabled(open && m_configurator.HasEthernet());
    m_ethernet->setChecked(open && m_configurator.IsEthernetInUse());

    if (!open) {
        setWindowTitle({});
        statusBar()->showMessage(m_text("プロジェクトを開くか、新規に作成してください。",
                                        "Open a project, or make a new one."));
        return;
    }
    ShowTitle();
    statusBar()->clearMessage();
    m_tree->Fill(m_configurator);
    // Taken after `Fill` has selected the first form, so anything that selecting it alters in the
    // settings does not count as a change by the user.
    m_unchanged = m_configurator.Snapshot();
}

void MainWindow::ShowTitle() {
    setWindowTitle(m_file.empty() ? m_text("新規プロジェクト", "New project")
                                  : QFileInfo(ToQString(m_file)).fileName());
}

void MainWindow::ShowCurrentForm() {
    const int form = m_tree->CurrentForm();
    // On the root item the last form stays shown.
    if (form < 0 || form == m_shownForm) return;
    // The save command carries no form number, so it has to go out before another form is
    // selected.
    SaveShownForm();
    m_configurator.Command(ZELK_CMD_SELECT_FORM, form);
    m_shownForm = form;
}

void MainWindow::ShowKernelObjects() {
    m_objects->clear();
    // The map's order sorts the list by type and then by name.
    for (const auto& [key, object] : m_configurator.Frame().kernelObjects) {
        const auto& [type, name] = key;
        m_objects->addTopLevelItem(
            new QTreeWidgetItem({TypeName(type, m_text), QString::fromStdString(name)}));
    }
}

void MainWindow::ShowError(const std::string& error) {
    // An empty text means no error, so callers pass theirs on without checking.
    if (!error.empty()) AfxMessageBox(error, MB_ICONERROR);
}

void MainWindow::SaveShownForm() {
    // Without a shown form there is nothing to save.
    if (m_shownForm < 0) return;
    // A form brings a typed number into its range when the edit loses the focus, which a shortcut
    // or a menu does not take from it.
    QWidget* edited = focusWidget();
    // Only an edit inside the plug-in's frame is concerned; focus in the tree or the lists is left
    // alone.
    if (edited && m_configurator.Frame().GetSafeHwnd()->Widget().isAncestorOf(edited)) {
        edited->clearFocus();
        // The user can go on typing in the same edit.
        edited->setFocus();
    }
    m_configurator.Command(ZELK_CMD_SAVE_FORM);
}

bool MainWindow::MayDropProject() {
    if (!m_configurator.HasProject()) return true;
    // Brings typed values into the snapshot compared below.
    SaveShownForm();
    // Without a kept snapshot the project counts as changed, and the question is asked.
    if (m_unchanged && m_unchanged == m_configurator.Snapshot()) return true;

    QMessageBox question(QMessageBox::Warning, QApplication::applicationDisplayName(),
                         m_text("変更を保存しますか?", "Save the changes to this project?"),
                         QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    question.button(QMessageBox::Save)->setText(m_text("保存(&S)", "&Save"));
    question.button(QMessageBox::Discard)->setText(m_text("破棄(&D)", "&Discard"));
    question.button(QMessageBox::Cancel)->setText(m_text("キャンセル", "Cancel"));
    const int answer = question.exec();
    // Choosing to save permits dropping the project only if `Save` answers true: a cancelled file
    // dialog, a failed save or an export to another file keeps it open.
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && Save());
}
