#include "programwindow.h"
#include "windowfit.h"

#include "helpwindow.h"
#include "registerscreen.h"
#include "skin.h"
#include "startpanel.h"

#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <algorithm>

ProgramWindow::ProgramWindow(std::unique_ptr<ProgramWindowWorkflow> workflow,
                             const AliasEntry& alias, Prompter& prompter, ProgramState& state,
                             const LocalFiles& files, QWidget* parent)
    : QMainWindow(parent), m_alias(alias), m_prompter(prompter), m_state(state), m_files(files),
      m_workflow(std::move(workflow)), m_workspace(new QMdiArea(this)) {
    setCentralWidget(m_workspace);
    // A window that fills the workspace (the till) stays so; one opened over it keeps its size.
    m_workspace->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    if (m_workflow->config().registerScreens)
        m_workflow->config().registerScreens(m_registry);
    Skin::apply(m_workflow->readSkin(m_alias), m_files);
    buildMenus();
    m_workflow->enterLoggedOutState();
    syncMenus();
    setWindowTitle(m_workflow->config().windowTitle);
    buildStartPanel();
}

void ProgramWindow::buildStartPanel() {
    QList<std::pair<QList<QAction*>, QString>> entries;
    for (const auto& [id, caption] : m_workflow->startEntries(m_alias))
        if (shownWithItsMenus(id) &&
            std::none_of(entries.cbegin(), entries.cend(),
                         [&caption](const auto& entry) { return entry.second == caption; }))
            entries.append({menuChain(id), caption}); // the first of the entries sharing a caption
    if (entries.isEmpty())
        return;
    m_start = new StartPanel(entries, m_workspace->viewport());
    m_workspace->viewport()->installEventFilter(this);
    // Shown again whenever the last window has closed; the name may just have been set.
    connect(m_workspace, &QMdiArea::subWindowActivated, this, &ProgramWindow::showStartPanelIfEmpty,
            Qt::QueuedConnection);
    m_start->setShopName(m_workflow->readShopName(m_alias));
    m_start->centreIn(m_workspace->viewport()->size());
    m_start->show();
}

QList<QAction*> ProgramWindow::menuChain(int id) const {
    QList<QAction*> chain;
    for (; id != 0; id = m_workflow->config().menu.entry(id).parent)
        chain << m_actions.value(id);
    return chain;
}

bool ProgramWindow::shownWithItsMenus(int id) const {
    // An entry inside a hidden menu (the till's in an edition without it) is not offered.
    const QList<QAction*> chain = menuChain(id);
    return !chain.isEmpty() && std::all_of(chain.cbegin(), chain.cend(), [](QAction* action) {
        return action && action->isVisible();
    });
}

void ProgramWindow::showStartPanelIfEmpty() {
    const QList<QMdiSubWindow*> open = m_workspace->subWindowList();
    const bool empty =
        std::none_of(open.cbegin(), open.cend(), [](QMdiSubWindow* w) { return w->isVisible(); });
    if (empty && !m_start->isVisible()) {
        m_start->setShopName(m_workflow->readShopName(m_alias));
        m_start->centreIn(m_workspace->viewport()->size());
    }
    m_start->setVisible(empty);
}

bool ProgramWindow::eventFilter(QObject* watched, QEvent* event) {
    if (m_start && watched == m_workspace->viewport() && event->type() == QEvent::Resize)
        m_start->centreIn(m_workspace->viewport()->size());
    return QMainWindow::eventFilter(watched, event);
}

ProgramWindow::~ProgramWindow() {
    // The windows inside are destroyed after the workflow: their flags are cleared here.
    for (auto it = m_single.cbegin(); it != m_single.cend(); ++it)
        if (it.value()) {
            disconnect(it.value(), &QObject::destroyed, this, nullptr);
            m_workflow->setOpen(it.key(), false);
        }
}

void ProgramWindow::buildMenus() {
    QHash<int, QMenu*> menus;
    for (const MenuEntry& entry : m_workflow->config().menu.entries()) {
        QMenu* parentMenu = menus.value(entry.parent);
        if (parentMenu && entry.separatorBefore)
            parentMenu->addSeparator();
        QAction* action = nullptr;
        if (entry.command.kind == MenuCommand::Kind::Menu) {
            QMenu* menu =
                parentMenu ? parentMenu->addMenu(entry.caption) : menuBar()->addMenu(entry.caption);
            menus.insert(entry.id, menu);
            action = menu->menuAction();
        } else {
            action = parentMenu ? parentMenu->addAction(entry.caption)
                                : menuBar()->addAction(entry.caption);
            const int id = entry.id;
            connect(action, &QAction::triggered, this,
                    [this, id] { run(m_workflow->config().menu.entry(id)); });
        }
        if (entry.picture) {
            action->setIcon(QApplication::windowIcon());
            action->setIconText(entry.caption);
        }
        action->setVisible(m_workflow->isShown(entry));
        m_actions.insert(entry.id, action);
    }
}

void ProgramWindow::syncMenus() {
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setEnabled(m_workflow->isEnabled(it.key()));
}

void ProgramWindow::applyAccessLevel(int level) {
    m_workflow->applyAccessLevel(level);
    syncMenus();
    lockWindowsOutOfReach();
}

void ProgramWindow::applyLoggedOut() {
    m_workflow->applyLoggedOut();
    syncMenus();
    // A window opened under the login that ended keeps no rights of it: it closes, or, when it
    // holds work that closing would lose (a record being edited), it is locked until a login
    // that may open it again.
    for (QMdiSubWindow* sub : m_workspace->subWindowList()) {
        const QVariant screen = sub->property(ScreenProperty);
        if (screen.isValid() && !m_workflow->mayKeepOpen(screen.toInt()))
            sub->close();
    }
    lockWindowsOutOfReach();
}

void ProgramWindow::lockWindowsOutOfReach() {
    for (QMdiSubWindow* sub : m_workspace->subWindowList()) {
        const QVariant screen = sub->property(ScreenProperty);
        if (screen.isValid() && sub->widget())
            sub->widget()->setEnabled(m_workflow->mayKeepOpen(screen.toInt()));
    }
}

void ProgramWindow::loggedIn() {
    if (!m_workflow->leadsToShopSettings(m_alias))
        return;
    m_prompter.information(ProgramWindowWorkflow::shopIdentityMissing());
    const MainWindowConfig& config = m_workflow->config();
    if (config.taxSettingsEntry != 0 && m_workflow->isEnabled(config.taxSettingsEntry))
        run(config.menu.entry(config.taxSettingsEntry));
    run(config.menu.entry(config.shopSettingsEntry));
    // The login window still takes the cursor back as its login ends: the shop's settings are
    // brought to the front once it has.
    const QList<QMdiSubWindow*> opened = m_workspace->subWindowList(QMdiArea::CreationOrder);
    if (opened.isEmpty())
        return;
    QPointer<QMdiSubWindow> settings = opened.last();
    QTimer::singleShot(0, this, [this, settings] {
        if (!settings)
            return;
        m_workspace->setActiveSubWindow(settings);
        if (QWidget* w = settings->widget())
            w->setFocus();
    });
}

void ProgramWindow::applySkinSetting(const QString& value) {
    Skin::apply(SkinChoice::forSetting(value), m_files);
}

void ProgramWindow::run(const MenuEntry& entry) {
    const MenuCommand& command = entry.command;
    switch (command.kind) {
    case MenuCommand::Kind::Menu:
    case MenuCommand::Kind::Nothing:
        break;
    case MenuCommand::Kind::Window:
        openWindow(command.screen);
        break;
    case MenuCommand::Kind::DocumentEntry:
    case MenuCommand::Kind::PosSale:
    case MenuCommand::Kind::SingleWindow:
        openSingle(command);
        break;
    case MenuCommand::Kind::HelpPage:
        openHelpPage(command.page);
        break;
    case MenuCommand::Kind::About:
        m_prompter.information(m_workflow->aboutText(m_alias));
        break;
    case MenuCommand::Kind::Exit:
        close();
        break;
    case MenuCommand::Kind::Own:
        runOwn(entry);
        break;
    }
}

void ProgramWindow::runOwn(const MenuEntry&) {
    m_prompter.information(ProgramWindowWorkflow::screenNotReadyMessage());
}

WindowContext ProgramWindow::windowContext() {
    WindowContext context;
    context.alias = m_alias;
    context.prompter = &m_prompter;
    context.state = &m_state;
    context.menus = this;
    context.files = m_files;
    context.programName = m_workflow->config().programName;
    context.applySkin = [this](const QString& value) { applySkinSetting(value); };
    context.openWindow = [this](int screen) -> QWidget* {
        QMdiSubWindow* sub = openWindow(screen);
        return sub ? sub->widget() : nullptr;
    };
    return context;
}

QMdiSubWindow* ProgramWindow::openWindow(int screen) {
    // A window not built into this release says so rather than opening nothing.
    if (!m_registry.has(screen)) {
        m_prompter.information(ProgramWindowWorkflow::screenNotReadyMessage());
        return nullptr;
    }
    QWidget* window = nullptr;
    try {
        window = m_registry.create(screen, windowContext());
    } catch (const StoreError& e) {
        // A window whose tables cannot be opened does not open.
        m_prompter.information(UserMessage(e));
    }
    if (!window)
        return nullptr;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = m_workspace->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setProperty(ScreenProperty, screen);
    // A window that closes itself ("เลิก", "เข้าที่ทำงาน") takes its frame with it. Queued, so
    // that nothing reaches a frame that is itself being destroyed.
    connect(window, &QObject::destroyed, sub, &QMdiSubWindow::close, Qt::QueuedConnection);
    sub->show();
    // The workspace places new windows one below the other: one that would run past its right
    // or bottom edge moves back in, and one larger than the workspace takes its size.
    keepInside(window);
    window->setFocus();
    return sub;
}

void ProgramWindow::openSingle(const MenuCommand& command) {
    const SingleWindowRule* rule = m_workflow->config().singleWindow(command.screen);
    const bool fills = rule && rule->fillsWorkspace;
    QPointer<QMdiSubWindow>& open = m_single[command.screen];
    switch (m_workflow->openSingle(command.screen, command.documentKind)) {
    case ProgramWindowWorkflow::Open::Refused:
        return;
    case ProgramWindowWorkflow::Open::Restore:
        if (open) {
            fills ? open->showMaximized() : open->showNormal();
            m_workspace->setActiveSubWindow(open);
        }
        return;
    case ProgramWindowWorkflow::Open::Create:
        break;
    }
    QMdiSubWindow* sub = openWindow(command.screen);
    if (!sub)
        return;
    if (fills)
        sub->showMaximized();
    // Open for as long as the window lives, however it is closed.
    open = sub;
    const int screen = command.screen;
    m_workflow->setOpen(screen, true);
    ProgramWindowWorkflow* workflow = m_workflow.get();
    connect(sub, &QObject::destroyed, this,
            [workflow, screen] { workflow->setOpen(screen, false); });
}

void ProgramWindow::openHelpPage(const QString& page) {
    // The pages are shown by the program itself, in one help window that follows the entries.
    if (!m_help) {
        auto* help = new HelpWindow;
        help->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow* sub = m_workspace->addSubWindow(help);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        connect(help, &QObject::destroyed, sub, &QMdiSubWindow::close, Qt::QueuedConnection);
        m_help = help;
    }
    m_help->showPage(m_files.resolve(page));
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(m_help->parentWidget());
    if (sub) {
        sub->showNormal();
        m_workspace->setActiveSubWindow(sub);
    }
}

void ProgramWindow::closeEvent(QCloseEvent* event) {
    // Open windows close first, each in its own way (the till asks about a sale not yet
    // saved); one that stays open keeps the program running.
    for (QMdiSubWindow* sub : m_workspace->subWindowList()) {
        if (!sub->close()) {
            m_workspace->setActiveSubWindow(sub);
            // A register holds its window silently while a record is being edited: say why.
            QWidget* screen = sub->widget();
            if (qobject_cast<RegisterScreen*>(screen) ||
                (screen && screen->findChild<RegisterScreen*>()))
                m_prompter.information(ProgramWindowWorkflow::finishEditingFirst());
            event->ignore();
            return;
        }
    }
    m_prompter.information(m_workflow->config().exitReminder);
    event->accept();
}
