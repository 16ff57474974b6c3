/*
 * Walks the retail menu table and checks that every shown, non-submenu entry under the reports
 * menu opens a screen that registerRetailScreens has registered, and counts them.
 */
#include "retail/retailmenu.h"
#include "retail/retailscreens.h"

#include "shopcore/ui/windowregistry.h"

#include <gtest/gtest.h>

namespace {

// Whether the entry sits under the "รายงาน" menu.
bool underReports(const MenuEntry& entry) {
    // Follows the parent chain up to a top-level entry (parent 0), so entries at any depth under
    // Reports count. Every chain must end at 0, or the loop never stops.
    for (int parent = entry.parent; parent != 0;
         parent = RetailMenu::entry(RetailCommand(parent)).parent)
        if (parent == int(RetailCommand::Reports))
            return true;
    return false;
}

// Entries never shown and submenu entries are skipped. Each remaining one must open a window whose
// screen the registry knows.
TEST(RetailReportMenu, EveryShownReportEntryOpensSomething) {
    WindowRegistry registry;
    registerRetailScreens(registry);
    int checked = 0;
    for (const MenuEntry& e : RetailMenu::entries()) {
        if (!underReports(e) || e.shown == MenuEntry::Shown::Never ||
            e.command.kind == MenuCommand::Kind::Menu)
            continue;
        SCOPED_TRACE(e.caption.toStdString());
        EXPECT_TRUE(e.command.opensWindow());
        EXPECT_TRUE(registry.has(RetailScreen(e.command.screen)));
        ++checked;
    }
    // A fixed count, so entries silently dropping out of the check also fail the test.
    EXPECT_EQ(checked, 15);
}

} // namespace
