#pragma once

#include "shopcore/ui/menutree.h"

// Every entry of the rental main window's menu tree, menus and commands alike.
enum class RentalCommand {
    None,
    Picture,
    Password,
    Login,
    Transactions,
    PurchaseMenu,
    PurchaseFlat,
    PurchaseVat,
    Sale,
    RentReturn,
    History,
    Exit,
    References,
    MediaKinds,
    RentalItems,
    Grades,
    CustomerRegister,
    SupplierRegister,
    SalespersonRegister,
    Settings,
    ReceiptPrinter,
    Reports,
    ItemsOut,
    ReturnedOnTime,
    ReturnedLate,
    LostPaid,
    LostUnpaid,
    PurchaseReport,
    PurchaseTaxReport,
    ItemSearch,
    Popularity,
    CustomersByGrade,
    RentalIncome,
    Tools,
    DatabaseTools,
    Cleanup,
    StockProcessing,
    RentalStock,
    Help,
    HelpThai,
    HelpHowTo,
    HelpLan,
    OtherProducts,
    About,
};

// The windows the rental menus open; each screen plugs its factory into the main window.
enum class RentalScreen {
    Users,
    DocumentEntry,
    RentalCounter,
    History,
    MediaKinds,
    RentalItems,
    Grades,
    CustomerRegister,
    SupplierRegister,
    SalespersonRegister,
    Settings,
    ReceiptPrinter,
    ItemsOut,
    ReturnedOnTime,
    ReturnedLate,
    LostPaid,
    LostUnpaid,
    PurchaseReport,
    PurchaseTaxReport,
    ItemSearch,
    Popularity,
    CustomersByGrade,
    RentalIncome,
    DatabaseTools,
    Cleanup,
    StockProcessing,
    RentalStock,
};

namespace RentalMenu {
// The whole tree in display order, parents before their entries.
const QList<MenuEntry>& entries();
const MenuEntry& entry(RentalCommand id);
} // namespace RentalMenu
