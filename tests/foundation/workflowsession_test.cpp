// A workflow's session: which store errors have the connection opened again, and what the user
// is told of a failed action.
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/foundation/workflowsession.h"

#include <gtest/gtest.h>

namespace {

// noteError marks the session suspect after an Unreachable error, a connection-lost or cannot-open
// engine error, and the read-only engine error. A lock, a duplicate key or the program's own
// refusal does not mark it. Each row uses a fresh session built with only a prompter.
TEST(WorkflowSession, OnlyAConnectionAtFaultIsOpenedAgain) {
    using Kind = StoreError::Kind;
    struct Case {
        const char* name;
        StoreError error;
        bool lost;
    };
    const Case cases[] = {
        {"unreachable", StoreError(Kind::Unreachable, QStringLiteral("w"), QStringLiteral("gone")),
         true},
        {"server closed the connection",
         StoreError::fromEngine(Kind::Engine, "w",
                                QStringLiteral("server closed the connection unexpectedly"),
                                QStringLiteral("08006")),
         true},
        {"SQLite cannot open the file",
         StoreError::fromEngine(Kind::Engine, QStringLiteral("w"),
                                QStringLiteral("unable to open database file"),
                                QStringLiteral("14")),
         true},
        {"a connection that can only read",
         StoreError::fromEngine(Kind::Engine, QStringLiteral("w"),
                                QStringLiteral("attempt to write a readonly database"),
                                QStringLiteral("8")),
         true},
        {"record locked",
         StoreError(Kind::Locked, QStringLiteral("w"), QStringLiteral("database is locked")),
         false},
        {"duplicate key",
         StoreError::fromEngine(Kind::DuplicateKey, QStringLiteral("w"),
                                QStringLiteral("UNIQUE constraint"), QStringLiteral("2067")),
         false},
        {"our own refusal",
         StoreError(Kind::Refused, QStringLiteral("w"),
                    QStringLiteral("ไม่พบใบเสนอราคาเลขที่ Q1 ในระบบ")),
         false},
    };
    for (const Case& c : cases) {
        // Adds the row name to any failure inside this iteration.
        SCOPED_TRACE(c.name);
        ScriptedPrompter prompter;
        WorkflowSession session(prompter);
        session.noteError(c.error);
        EXPECT_EQ(session.suspect(), c.lost);
    }
}

TEST(WorkflowSession, AFailedActionIsToldBelowTheLeadAndTheConnectionComesBack) {
    TestDatabase t;
    const auto connection = t.connect();
    ScriptedPrompter prompter;
    WorkflowSession session(*connection, prompter);

    const StoreError lost(StoreError::Kind::Unreachable, QStringLiteral("w"),
                          QStringLiteral("gone"));
    // guarded runs the action and catches the StoreError. It shows the lead from the second
    // lambda, then a blank line, then UserMessage, returns false and marks the session suspect.
    EXPECT_FALSE(session.guarded([&] { throw lost; }, [] { return QStringLiteral("บันทึกไม่ได้"); }));
    EXPECT_EQ(prompter.last(), QStringLiteral("บันทึกไม่ได้\n\n") + UserMessage(lost));
    EXPECT_TRUE(session.suspect());

    // The next action finds its connection open again, and a plain message has no lead.
    connection->db().close();
    // The connection was closed, yet the action sees it open, so guarded reopened a suspect
    // connection before running. The success then clears suspect.
    EXPECT_TRUE(session.guarded([&] { EXPECT_TRUE(session.db().isOpen()); }));
    EXPECT_FALSE(session.suspect());
    const StoreError locked(StoreError::Kind::Locked, QStringLiteral("w"),
                            QStringLiteral("database is locked"));
    // With no lead given, the message is UserMessage alone, and a lock does not mark the session
    // suspect.
    EXPECT_FALSE(session.guarded([&] { throw locked; }));
    EXPECT_EQ(prompter.last(), UserMessage(locked));
    EXPECT_FALSE(session.suspect());
}

} // namespace
