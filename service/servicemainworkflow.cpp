/*
 * Fills in the shared main-window configuration for the repair program, and the constructor passes
 * the result of the static config() to the base workflow. The configuration brings together the
 * menu tree from ServiceMenu, the level table, the one-window rule for stock-in documents, the
 * start entries, the skin from the service settings and the screen factories of
 * registerServiceScreens.
 */
#include "servicemainworkflow.h"
#include "servicescreens.h"

#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/registers/settingsrecordstore.h"

using C = ServiceCommand;
using S = ServiceScreen;

ServiceMainWorkflow::ServiceMainWorkflow(ProgramState& state, Prompter& prompter)
    : ProgramWindowWorkflow(config(), state, prompter) {}

MainWindowConfig ServiceMainWorkflow::config() {
    MainWindowConfig c;
    c.programTitle = programTitle();
    // Program and window titles share the one text from programTitle().
    c.windowTitle = programTitle();
    c.programName = QStringLiteral("Mendaro");
    c.menu = MenuTree(ServiceMenu::entries());

    // Logged out: "Password", the exit of "รายการ", the tools and HELP only.
    const auto loggedOut = menuStates<C>({C::Tools, C::DatabaseTools},
                                         {C::Jobs, C::Withdrawal, C::StockIn, C::Quotation,
                                          C::Drawer, C::References, C::Search, C::Reports});
    // The same logged-out state applies at start and after logout, so a logout returns the menu to
    // how it first opened.
    c.atStart = loggedOut;
    // Each level string that follows has one character per column, so Drawer's "100010" marks
    // levels 1 and 5, Reports' "110000" levels 1 and 2, and Tools' "100000" level 1 alone.
    c.afterLogout = loggedOut;
    // Levels 1, 2, 3, 4, 5 and then a wrong password (0 or any other level).
    c.levels = LevelTable({
        LevelTable::row(C::Jobs, "111110"),
        LevelTable::row(C::Withdrawal, "111100"),
        LevelTable::row(C::StockIn, "111000"),
        LevelTable::row(C::Quotation, "111100"),
        LevelTable::row(C::Drawer, "100010"),
        LevelTable::row(C::References, "111000"),
        LevelTable::row(C::Search, "111110"),
        LevelTable::row(C::Reports, "110000"),
        LevelTable::row(C::Tools, "100000"),
    });

    // The spare-part purchases share the one document window with the other programs' rule.
    SingleWindowRule document;
    document.screen = static_cast<int>(S::DocumentEntry);
    // Kinds 3 and 4 are the ones the StockInFlat and StockInVat menu entries pass to the document
    // entry screen, so both purchase kinds fall under this one-window rule.
    document.restoringKinds = {3, 4};
    // The rule keeps track of the open window through this ProgramState member.
    document.flag = &ProgramState::documentWindowOpen;
    c.singleWindows = {document};

    // Each pair links a menu command to its start text; the repair job entry uses its own caption
    // instead of a shared StartText constant.
    c.startEntries = {{int(C::Login), StartText::Login},
                      {int(C::ShopData), StartText::ShopSettings},
                      {int(C::Jobs), QStringLiteral("รับงานซ่อม")},
                      {int(C::HelpManual), StartText::Help}};
    // The skin comes from SKIN_SERVICE in the Sevrsys record, the same field the service settings
    // window offers as its screen choice.
    c.skinSetting = [](const QSqlDatabase& db) {
        return SettingsRecordStore::text(db, QStringLiteral("Sevrsys"),
                                         QStringLiteral("SKIN_SERVICE"));
    };
    c.exitReminder = exitReminder();
    // The database line shows the alias's own description; the program state is not used.
    c.aboutText = [](const AliasEntry& alias, const ProgramState&) {
        return QStringLiteral("Mendaro 3.0\n"
                              "โปรแกรมงานซ่อมและบริการ สำหรับร้านซ่อม\n"
                              "รับงานซ่อม เบิกอะไหล่ ส่งคืนสินค้า ทะเบียนช่างและอะไหล่\n\n"
                              "ฐานข้อมูล: %1\n\n"
                              "วิธีใช้งานและวิธีสำรองข้อมูล: เมนู HELP > คู่มือการใช้งาน")
            .arg(alias.describe());
    };
    // A new shop is led to its identity at the first login.
    c.shopSettingsEntry = static_cast<int>(C::ShopData);
    c.taxSettingsEntry = static_cast<int>(C::Settings); // VAT or flat rate is chosen there
    c.registerScreens = registerServiceScreens;
    return c;
}

QString ServiceMainWorkflow::programTitle() {
    return QStringLiteral("Mendaro 3.0");
}

QString ServiceMainWorkflow::exitReminder() {
    return QStringLiteral("                            ...วันนี้คุณสำรองข้อมูล หรือยัง...   \n"
                          "ติดตามข่าวสารและรุ่นใหม่ของโปรแกรมได้ที่ www.kalvoro.co.th");
}
