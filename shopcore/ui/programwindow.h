#pragma once

#include "helpwindow.h"
#include "programwindowworkflow.h"
#include "windowregistry.h"

#include "shopcore/foundation/accessmenus.h"
#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/localfiles.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class StartPanel;
class QMdiArea;
class QMdiSubWindow;

// The one main window of the programs: the menu tree built from the configuration, the
// windows it opens inside its workspace (one-instance windows kept to one), the skin, the help
// pages, the about box and the backup reminder on closing. A program's main window is this
// with its configuration (given through its workflow) and, where it has some, its own
// commands (runOwn).
class ProgramWindow : public QMainWindow, public AccessMenus {
    Q_OBJECT
public:
    ProgramWindow(std::unique_ptr<ProgramWindowWorkflow> workflow, const AliasEntry& alias,
                  Prompter& prompter, ProgramState& state,
                  const LocalFiles& files = LocalFiles::standard(), QWidget* parent = nullptr);
    ~ProgramWindow() override;

    // Screens plug their factories in here; a command of a screen without one says it is not
    // built yet and opens nothing.
    WindowRegistry& registry() { return m_registry; }
    QAction* action(int id) const { return m_actions.value(id); }
    QMdiArea* workspace() const { return m_workspace; }
    const ProgramWindowWorkflow& programWorkflow() const { return *m_workflow; }
    // The help window while it is open.
    HelpWindow* helpWindow() const { return m_help; }
    // What the empty workspace shows (nullptr for a program without start entries).
    StartPanel* startPanel() const { return m_start; }

    void applyAccessLevel(int level) override;
    void applyLoggedOut() override;
    // A shop that has not set its identity is led to its shop settings.
    void loggedIn() override;
    // Applies a skin setting at once, as the settings windows do after saving.
    void applySkinSetting(const QString& value);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A command of kind Own: the program's main window handles its own.
    virtual void runOwn(const MenuEntry& entry);
    // A new window of `screen` in the workspace, or nullptr (after a message saying why).
    QMdiSubWindow* openWindow(int screen);
    WindowContext windowContext();
    Prompter& prompter() { return m_prompter; }
    const AliasEntry& alias() const { return m_alias; }
    const LocalFiles& files() const { return m_files; }

private:
    // The screen a workspace window was opened for, kept on its frame.
    static constexpr const char* ScreenProperty = "tekvoScreen";
    // Windows the current login may not open are disabled, the others enabled again.
    void lockWindowsOutOfReach();
    void buildMenus();
    void syncMenus();
    void run(const MenuEntry& entry);
    void openSingle(const MenuCommand& command);
    void openHelpPage(const QString& page);
    void buildStartPanel();
    void showStartPanelIfEmpty();
    bool shownWithItsMenus(int id) const;
    QList<QAction*> menuChain(int id) const; // the entry's action, then its menus' upwards

    AliasEntry m_alias;
    Prompter& m_prompter;
    ProgramState& m_state;
    LocalFiles m_files;
    std::unique_ptr<ProgramWindowWorkflow> m_workflow;
    WindowRegistry m_registry;
    QMdiArea* m_workspace;
    QHash<int, QAction*> m_actions;
    QHash<int, QPointer<QMdiSubWindow>> m_single; // open one-instance windows by screen
    QPointer<HelpWindow> m_help;
    StartPanel* m_start = nullptr;
};
