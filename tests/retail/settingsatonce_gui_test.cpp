// Settings saved while a till is open take effect in it at once, without a restart.
#include "keyboard.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/documents/pos/possale.h"
#include "shopcore/documents/screens/tpos2.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/registers/screens/shopsettingswindow.h"
#include "shopcore/registers/shopsettingsworkflow.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(SettingsAtOnce, TheOpenTillFollowsASavedPrefixAndPromptPay) {
    TestDatabase t;
    ScriptedPrompter prompter;
    ProgramState state;
    state.edition = QStringLiteral("Ortiga");
    state.accessLevel = 1;
    state.loginName = QStringLiteral("admin");
    // The till runs on its own, without a main window. Its sale must activate before its settings
    // are loaded and can be read.
    Tpos2 till(std::make_unique<PosSale>(t.alias(), 1, state, prompter));
    till.show();
    ASSERT_TRUE(till.sale().activate());
    const QString before = till.sale().settings().prefixes.prefix[0];

    WindowContext context;
    context.alias = t.alias();
    context.prompter = &prompter;
    context.state = &state;
    // A separate settings window shares the same state and prompter through the context, as the
    // main window would pass them.
    ShopSettingsWindow settings(context);
    settings.show();
    QTest::mouseClick(settings.editButton(), Qt::LeftButton);
    QLineEdit* prefix = settings.entry(QStringLiteral("PREFIX1"));
    // Selecting first makes the typed text replace the old value instead of adding to it.
    prefix->selectAll();
    typeText(prefix, QStringLiteral("CASH"));
    QLineEdit* promptPay = settings.entry(QStringLiteral("PP_ID"));
    promptPay->selectAll();
    typeText(promptPay, QStringLiteral("0812345678"));
    // Nothing changes in the till before the save.
    EXPECT_EQ(till.sale().settings().prefixes.prefix[0], before);
    QTest::mouseClick(settings.saveButton(), Qt::LeftButton);
    // A successful save disables the save button. On failure, the last message is printed to show
    // why.
    ASSERT_FALSE(settings.saveButton()->isEnabled()) << prompter.last().toStdString();
    EXPECT_TRUE(prompter.asked().isEmpty()) << "nothing waits for a restart";

    // PREFIX1 lands in the first prefix slot and PP_ID in promptPay, both read back from the open
    // till without reopening it.
    EXPECT_EQ(till.sale().settings().prefixes.prefix[0], QStringLiteral("CASH"));
    EXPECT_EQ(till.sale().settings().promptPay, QStringLiteral("0812345678"));
}

} // namespace
