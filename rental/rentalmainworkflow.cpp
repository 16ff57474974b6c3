/*
 * Assembles the rental main window's configuration, which the constructor passes straight to the
 * shared workflow base. config() fills a MainWindowConfig with the titles, the menu tree, the menu
 * states at start and after logout, the per-level table, the windows limited to one each, the skin
 * lookup, the start entries, the closing reminder and about text, and the screen registration
 * hook. The static text helpers return fixed strings; programTitle also names the application in
 * main.
 */
#include "rentalmainworkflow.h"
#include "rentalscreens.h"
#include "shopcore/registers/settingsrecordstore.h"

#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/programstate.h"

using C = RentalCommand;
using S = RentalScreen;

// config() is static, so the whole configuration is built in the initializer list before the base
// exists.
RentalMainWorkflow::RentalMainWorkflow(ProgramState& state, Prompter& prompter)
    : ProgramWindowWorkflow(config(), state, prompter) {}

MainWindowConfig RentalMainWorkflow::config() {
    MainWindowConfig c;
    c.programTitle = programTitle();
    c.windowTitle = programTitle();
    c.programName = QStringLiteral("Lendaro");
    c.menu = MenuTree(RentalMenu::entries());

    // "Password" > "เข้าใช้งาน", the exit and Help are never switched.
    c.atStart =
        menuStates<C>({C::Tools, C::DatabaseTools}, {C::PurchaseMenu, C::RentReturn, C::History,
                                                     C::References, C::Reports, C::Cleanup});
    // Compared with the start state, DatabaseTools moves from the first list to the second after
    // logout. Each level string below has six characters, one per column as its comment gives:
    // Reports 110000 is marked only for levels 1 and 2, Cleanup only for level 1, and Tools 110001
    // also for a wrong password.
    c.afterLogout =
        menuStates<C>({C::Tools}, {C::PurchaseMenu, C::RentReturn, C::History, C::References,
                                   C::Reports, C::Cleanup, C::DatabaseTools});
    // Levels 1, 2, 3, 4, 5 and then a wrong password (0 or any other level).
    c.levels = LevelTable({
        LevelTable::row(C::PurchaseMenu, "111000"),
        LevelTable::row(C::RentReturn, "111110"),
        LevelTable::row(C::History, "111110"),
        LevelTable::row(C::References, "111000"),
        LevelTable::row(C::Reports, "110000"),
        LevelTable::row(C::Tools, "110001"),
        LevelTable::row(C::Cleanup, "100000"),
        LevelTable::row(C::DatabaseTools, "111000"),
    });

    // Keeps the rental counter to one window; a second request gets counterOpenMessage().
    SingleWindowRule counter;
    counter.screen = static_cast<int>(S::RentalCounter);
    counter.refusal = counterOpenMessage();
    // The purchases share the one document window with the other programs' rule.
    SingleWindowRule document;
    document.screen = static_cast<int>(S::DocumentEntry);
    // Document kinds 1 to 4 are the ones the menu's document entries open here.
    document.restoringKinds = {1, 2, 3, 4};
    // Points at the ProgramState member that records whether the document window is open, so the
    // state object given to the constructor is the one consulted.
    document.flag = &ProgramState::documentWindowOpen;
    c.singleWindows = {counter, document};

    // The skin name is read from the v_rent_sys settings record under SKIN_RENT each time it is
    // asked for.
    c.skinSetting = [](const QSqlDatabase& db) {
        return SettingsRecordStore::text(db, QStringLiteral("v_rent_sys"),
                                         QStringLiteral("SKIN_RENT"));
    };
    // Start entries pair menu commands with their texts; RentReturn has its own caption, the
    // others shared texts.
    c.startEntries = {{int(C::Login), StartText::Login},
                      {int(C::Settings), StartText::ShopSettings},
                      {int(C::RentReturn), QStringLiteral("เช่า - คืน")},
                      {int(C::HelpHowTo), StartText::Help}};
    c.exitReminder = exitReminder();
    // The about text names the database through alias.describe(); the program state is not used.
    c.aboutText = [](const AliasEntry& alias, const ProgramState&) {
        return QStringLiteral("Lendaro 3.0\n"
                              "โปรแกรมร้านเช่า สำหรับร้านให้เช่าสื่อ หนังสือ และสินค้าอื่น\n"
                              "เช่า คืน ค่าปรับ ทะเบียนสินค้าให้เช่า ซื้อสินค้าเข้า และรายงาน\n\n"
                              "ฐานข้อมูล: %1\n\n"
                              "วิธีใช้งานและวิธีสำรองข้อมูล: เมนู Help > วิธีใช้งาน")
            .arg(alias.describe());
    };
    // A new shop is led to its identity at the first login.
    c.shopSettingsEntry = static_cast<int>(C::Settings);
    // The rental screens are registered through this hook, which the shared workflow calls with
    // its own arguments.
    c.registerScreens = registerRentalScreens;
    return c;
}

QString RentalMainWorkflow::programTitle() {
    return QStringLiteral("Teskel Tekvo 30 <RENT>");
}

QString RentalMainWorkflow::exitReminder() {
    return QStringLiteral("วันนี้... สำรองข้อมูลหรือยัง\n\nมีปัญหาการใช้งาน ติดต่อ Kalvoro.");
}

// The leading and trailing spaces are part of the message and are returned as they stand.
QString RentalMainWorkflow::counterOpenMessage() {
    return QStringLiteral(" ปิดรายการคืนสินค้า.. ก่อน ");
}
