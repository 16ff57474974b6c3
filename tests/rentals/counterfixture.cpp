/*
 * Builds the shared rental fixture and a driver for the counter. seed writes two grade-A
 * customers, the grade's quota, one item and a purchase of three copies of it; copiesOut and
 * lineCount read v_rent back. Counter owns the program state, a scripted prompter and the
 * RentalCounter built on them. It feeds the counter the way an operator would: member, then item,
 * then quantity. The counter's clock reads m_today through this, so setToday moves the day of
 * every later step without rebuilding the counter.
 */
#include "counterfixture.h"

#include "shopcore/foundation/sql.h"

namespace RentalShop {

void seed(const QSqlDatabase& db) {
    RentalBuild::customer(db, QStringLiteral("M001"), QStringLiteral("A"),
                          QStringLiteral("สมชาย ใจดี"));
    RentalBuild::customer(db, QStringLiteral("M002"), QStringLiteral("A"),
                          QStringLiteral("สมหญิง รักเรียน"));
    RentalBuild::quota(db, QStringLiteral("A"), 5);
    RentalBuild::item(db, QStringLiteral("DVD001"), 20, 50, 10, QStringLiteral("หนังผี"));
    RentalBuild::bought(db, QStringLiteral("DVD001"), 3);
}

double copiesOut(const QSqlDatabase& db, const QString& code) {
    return scalar(db,
                  QStringLiteral("SELECT coalesce(sum(qty), 0) FROM v_rent "
                                 "WHERE v_code = :C AND stk_post = 1"),
                  {{QStringLiteral("C"), code}}, "test")
        .toDouble();
}

qint64 lineCount(const QSqlDatabase& db) {
    return scalar(db, QStringLiteral("SELECT count(*) FROM v_rent"), {}, "test").toLongLong();
}

} // namespace RentalShop

Counter::Counter(const TestDatabase& db, int level) : Counter(db.alias(), level) {}

Counter::Counter(const AliasEntry& alias, int level) {
    m_program.accessLevel = level;
    m_counter = std::make_unique<RentalCounter>(alias, m_program, m_prompter);
    // The clock lambda captures this, so it reads the Counter's own m_today for as long as the
    // counter lives.
    m_counter->setClock([this] { return m_today; });
    m_counter->activate();
}

void Counter::member(const QString& code) {
    m_counter->setMemberText(code);
    m_counter->enterMember();
}

void Counter::item(const QString& code) {
    m_counter->focusMoved(RentalCounter::Focus::Item);
    m_counter->setItemText(code);
    m_counter->enterItem();
}

void Counter::quantity(const QString& text) {
    // The focus is set to the item field and '*' is keyed there before the quantity text is set
    // and entered, so the quantity always goes through the item field first.
    m_counter->focusMoved(RentalCounter::Focus::Item);
    m_counter->itemKey(QLatin1Char('*'));
    m_counter->setQuantityText(text);
    m_counter->enterQuantity();
}

QStringList Counter::told() {
    const QStringList texts = m_prompter.texts();
    m_prompter.clear();
    return texts;
}
