#pragma once

#include "rentalbuilders.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/foundation/programstate.h"
#include "shopcore/rentals/rentalcounter.h"

#include <memory>

// A rental shop for the counter tests: customer "M001" of grade "A" (quota 5) and "M002" of
// grade "A"; item "DVD001" (price 20, deposit 50, fine 10) with 3 copies bought.
namespace RentalShop {

inline const QDate Today(2024, 1, 15);

void seed(const QSqlDatabase& db);
// Copies of the item out with anyone (STK_POST 1).
double copiesOut(const QSqlDatabase& db, const QString& code);
qint64 lineCount(const QSqlDatabase& db);

} // namespace RentalShop

// A counter on the test store at a fixed day, activated, for a user of the given level.
class Counter {
public:
    explicit Counter(const TestDatabase& db, int level = 1);
    Counter(const AliasEntry& alias, int level);

    RentalCounter& counter() { return *m_counter; }
    RentalCounter* operator->() { return m_counter.get(); }
    ScriptedPrompter& prompter() { return m_prompter; }
    ProgramState& program() { return m_program; }
    void setToday(const QDate& day) { m_today = day; }

    void mode(RentalMode mode) { m_counter->chooseMode(mode); }
    void member(const QString& code);
    void item(const QString& code);
    void quantity(const QString& text);
    // The prompter's messages since the last call, then forgotten.
    QStringList told();

private:
    ProgramState m_program;
    ScriptedPrompter m_prompter;
    QDate m_today = RentalShop::Today;
    std::unique_ptr<RentalCounter> m_counter;
};
