#pragma once

#include "shopcore/foundation/storefaults.h"

#include <functional>
#include <map>
#include <mutex>

// The faults a test store's connections carry (TestDatabase::faults()): a connection that drops
// at the next COMMIT, and actions run when a save reaches a point (another station acting
// meanwhile). Shared by every connection opened from the test store's alias, on any thread.
class TestFaults : public StoreFaults {
public:
    enum class CommitFault { None, AnswerLost, NotWritten };

    // The next commit of any connection of the store closes that connection and fails
    // (StoreError Unreachable) after the commit was written (AnswerLost: the server has it,
    // the answer never came) or without it (NotWritten). `meanwhile` runs after the
    // connection closed, before the failure is reported.
    void failNextCommit(CommitFault fault, std::function<void()> meanwhile = {});
    // Runs `action` each time a save reaches the point, until it is set to none.
    void at(Point point, std::function<void()> action);

    void atCommit(const QSqlDatabase& db) override;
    void reached(Point point) override;

private:
    std::mutex m_mutex;
    CommitFault m_commitFault = CommitFault::None;
    std::function<void()> m_meanwhile;
    std::map<Point, std::function<void()>> m_at;
};
