// Saving on the document-entry screen opens the cash drawer, purchases included.
#include "entryfixture.h"
#include "ptypair.h"

#include <gtest/gtest.h>

namespace {

// A kind 3 purchase is saved twice on the same alias and the same PtyPair. The first save runs
// with COM_PORT "1" and the second with "0", so the only difference between the two checks is the
// setting.
TEST(DocumentEntryDrawerTest, SavingAPurchaseOpensTheDrawerOfTheSetting) {
    TestDatabase t;
    EntryShop::seed(t.db());
    PtyPair com1;
    ASSERT_TRUE(com1.ready()) << "socat could not make a pseudo-terminal pair";
    AliasEntry alias = t.alias();
    // The drawer end of the pair is what the desk opens as its com1, so anything written there can
    // be read back from com1.
    alias.com1 = com1.drawerEnd();
    PosShop::setting(t.db(), "COM_PORT", QStringLiteral("1"));
    EntryDesk desk(t, 3, 1, EntryProgram::Retail, QStringLiteral("Ortiga"), &alias);
    desk.start(QStringLiteral("S0001"));
    desk.line(QStringLiteral("8850001"), QStringLiteral("1"));
    ASSERT_TRUE(desk.save());
    EXPECT_EQ(com1.received(), QByteArray("0"));

    // The party, the line and the alias are all the same as for the first save; only the port
    // setting is switched off.
    PosShop::setting(t.db(), "COM_PORT", QStringLiteral("0"));
    EntryDesk quiet(t, 3, 1, EntryProgram::Retail, QStringLiteral("Ortiga"), &alias);
    quiet.start(QStringLiteral("S0001"));
    quiet.line(QStringLiteral("8850001"), QStringLiteral("1"));
    ASSERT_TRUE(quiet.save());
    EXPECT_TRUE(com1.received(100).isEmpty());
}

} // namespace
