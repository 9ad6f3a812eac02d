#pragma once

#include <QListWidget>
#include <QMainWindow>

#include "host/form_tree.h"
#include "host/window_texts.h"

class MainWindow : public QMainWindow {
public:
    /// The configurator is loaded, and outlives the window.
    MainWindow(Configurator& configurator, unsigned language);
    ~MainWindow() override;
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    void OpenFile(const std::string& file);

private:
    void BuildPanes();
    void BuildMenus();
    void closeEvent(QCloseEvent* event) override;

    void New();
    void Open();
    /// Each answers true when the project is in its file afterwards.
    bool Save();
    bool SaveAs();
    void Check();
    void Generate();
    void SwitchEthernet(bool use);

    /// Shows the configurator's project afresh, or that it has none.
    void ShowProject(const std::string& file);
    void ShowTitle();
    void ShowCurrentForm();
    void ShowKernelObjects();
    void ShowError(const std::string& error);
    void SaveShownForm();
    bool SaveTo(const std::string& file);
    /// Asks when there are unsaved changes; false when the user wants to go on with them.
    bool MayDropProject();

    Configurator& m_configurator;
    const WindowTexts m_text;
    FormTree* m_tree = nullptr;
    QListWidget* m_output = nullptr;
    QTreeWidget* m_objects = nullptr;
    /// The commands that need an open project.
    QList<QAction*> m_projectCommands;
    QAction* m_ethernet = nullptr;

    int m_shownForm = -1;
    /// Empty for a new project.
    std::string m_file;
    /// The project as it was when it was opened or last saved.
    std::optional<std::string> m_unchanged;
    QString m_outputFolder;
};
