#pragma once

#include "shopcore/ui/menutree.h"

// Every entry of the repair program's menu tree, menus and commands alike.
enum class ServiceCommand {
    None,
    Picture,
    Password,
    Login,
    Transactions,
    Jobs,
    Withdrawal,
    StockIn,
    StockInFlat,
    StockInVat,
    Quotation,
    Drawer,
    Exit,
    References,
    CustomerRegister,
    SupplierRegister,
    PartsRegister,
    Brands,
    Employees,
    Technicians,
    ShopData,
    Settings,
    ReceiptPrinter,
    Search,
    PartsHistory,
    SerialHistory,
    CustomerHistory,
    Reports,
    ProgressReport,
    CustomerReport,
    ItemTypeReport,
    NotReturnedReport,
    TechnicianReport,
    PartsSearch,
    ReorderReport,
    ChargesReport,
    IncomeSummary,
    Tools,
    DatabaseTools,
    StockProcessing,
    Help,
    HelpThai,
    HelpManual,
    HelpLan,
    About,
};

// The windows the repair menus open; each screen plugs its factory into the main window.
// Those without a factory yet (quotation, histories, reports) say so when chosen.
enum class ServiceScreen {
    Users,
    Jobs,
    Withdrawal,
    DocumentEntry,
    Quotation,
    Drawer,
    CustomerRegister,
    SupplierRegister,
    PartsRegister,
    Brands,
    Employees,
    Technicians,
    ShopData,
    Settings,
    ReceiptPrinter,
    PartsHistory,
    SerialHistory,
    CustomerHistory,
    ProgressReport,
    CustomerReport,
    ItemTypeReport,
    NotReturnedReport,
    TechnicianReport,
    PartsSearch,
    ReorderReport,
    ChargesReport,
    IncomeSummary,
    DatabaseTools,
    StockProcessing,
};

namespace ServiceMenu {
// The whole tree in display order, parents before their entries.
const QList<MenuEntry>& entries();
const MenuEntry& entry(ServiceCommand id);
} // namespace ServiceMenu
