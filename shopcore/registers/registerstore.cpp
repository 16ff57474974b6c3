/*
 * Builds SELECT statements over one register table from names quoted once in the constructor, and
 * reaches records one at a time through limited, indexed queries. select() composes the text;
 * rows() and one() run it and turn each row into a field map with rowOf. first(), last() and
 * walk() keep unnamed records ahead of named ones in name order. next, prior, following and
 * preceding all go through walk, with a cursor taken from the given record's code and name. The
 * guarded writes reread the record under a row lock through EditGuard before they change it.
 */
#include "registerstore.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"

namespace {

// Bind names are written without the colon here; the SQL text refers to them as :CODE and :NAME.
const QString CodeBind = QStringLiteral("CODE");
const QString NameBind = QStringLiteral("NAME");

} // namespace

// Field names are kept upper case to match the keys of rowOf's maps, and quoted copies go into the
// SQL. m_nameOrder is the dialect's Thai-order expression of the quoted name, used both in ORDER
// BY and in the comparisons of walk and nearest.
RegisterStore::RegisterStore(const QSqlDatabase& db, const QString& table, const QString& codeField,
                             const QString& nameField)
    : m_db(db), m_table(table), m_code(codeField.toUpper()), m_name(nameField.toUpper()),
      m_qTable(Dialect::quote(table)), m_qCode(Dialect::quote(codeField)),
      m_qName(Dialect::quote(nameField)), m_nameOrder(Dialect::of(db).thaiOrder(m_qName)) {}

// A limit of 0 or less adds no LIMIT. For example, select("X = :CODE", {}, 0) gives "SELECT * FROM
// <table> WHERE X = :CODE".
QString RegisterStore::select(const QString& where, const QString& orderBy, int limit) const {
    QString sql = QStringLiteral("SELECT * FROM ") + m_qTable;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    if (!orderBy.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + orderBy;
    if (limit > 0)
        sql += QStringLiteral(" LIMIT %1").arg(limit);
    return sql;
}

QList<QVariantMap> RegisterStore::rows(const QString& sql, const QVariantMap& binds) const {
    QList<QVariantMap> out;
    QSqlQuery q = runSql(m_db, sql, binds, "RegisterStore");
    while (q.next())
        out << rowOf(q);
    return out;
}

// Only the first row is used; a query that returns no row gives nullopt.
std::optional<QVariantMap> RegisterStore::one(const QString& sql, const QVariantMap& binds) const {
    QSqlQuery q = runSql(m_db, sql, binds, "RegisterStore");
    if (!q.next())
        return std::nullopt;
    return rowOf(q);
}

std::optional<QVariantMap> RegisterStore::find(const QString& code) const {
    return one(select(m_qCode + QStringLiteral(" = :CODE"), {}, 0), {{CodeBind, code}});
}

// Relies on scalar giving an invalid value when the query returns no row.
bool RegisterStore::exists(const QString& code) const {
    return scalar(m_db, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :CODE").arg(m_qTable, m_qCode),
                  {{CodeBind, code}}, "RegisterStore::exists")
        .isValid();
}

// In name order, unnamed records come first, so the lowest code among null names wins. The first
// named record, by Thai order and then code, is used only when no record is unnamed.
std::optional<QVariantMap> RegisterStore::first(RegisterOrder order) const {
    if (order == RegisterOrder::Code)
        return one(select({}, m_qCode, 1), {});
    if (auto unnamed = one(select(m_qName + QStringLiteral(" IS NULL"), m_qCode, 1), {}))
        return unnamed;
    return one(select(m_qName + QStringLiteral(" IS NOT NULL"), m_nameOrder + ", " + m_qCode, 1),
               {});
}

// This mirrors first(): the last named record wins, and unnamed records are used only when no
// record has a name.
std::optional<QVariantMap> RegisterStore::last(RegisterOrder order) const {
    if (order == RegisterOrder::Code)
        return one(select({}, m_qCode + QStringLiteral(" DESC"), 1), {});
    if (auto named = one(
            select(m_qName + QStringLiteral(" IS NOT NULL"),
                   m_nameOrder + QStringLiteral(" DESC, ") + m_qCode + QStringLiteral(" DESC"), 1),
            {}))
        return named;
    return one(select(m_qName + QStringLiteral(" IS NULL"), m_qCode + QStringLiteral(" DESC"), 1),
               {});
}

QList<QVariantMap> RegisterStore::walk(RegisterOrder order, const QVariantMap& from, int count,
                                       bool forward) const {
    // Only the code and name of `from` are compared. The record therefore need not still be
    // stored, and a deleted record's neighbours can still be found.
    const QString code = textOf(from.value(m_code));
    const QString after = forward ? QStringLiteral(" > ") : QStringLiteral(" < ");
    const QString dir = forward ? QString() : QStringLiteral(" DESC");
    const QVariantMap byCode{{CodeBind, code}};
    // Code order needs one query for codes strictly beyond the cursor. Going back, the codes come
    // in descending order, so the nearest comes first.
    if (order == RegisterOrder::Code)
        return rows(select(m_qCode + after + QStringLiteral(":CODE"), m_qCode + dir, count),
                    byCode);

    // Name order: unnamed records by code, then named ones by name and code.
    QList<QVariantMap> out;
    // Each query asks only for the rows still missing. For example, with a count of 10 and 3 rows
    // found, the next query has LIMIT 7; once the list is full, later queries are not run.
    const auto take = [&](const QString& where, const QString& orderBy, const QVariantMap& b) {
        if (out.size() < count)
            out += rows(select(where, orderBy, count - int(out.size())), b);
    };
    const QString byNameAndCode = m_nameOrder + dir + QStringLiteral(", ") + m_qCode + dir;
    const QVariant name = from.value(m_name);
    // From an unnamed record, going forward takes the later unnamed codes and then the named
    // records from the start of name order. Going back takes only the earlier unnamed codes,
    // because nothing precedes the unnamed group.
    if (name.isNull()) {
        take(m_qName + QStringLiteral(" IS NULL AND ") + m_qCode + after + QStringLiteral(":CODE"),
             m_qCode + dir, byCode);
        if (forward)
            take(m_qName + QStringLiteral(" IS NOT NULL"), byNameAndCode, {});
        return out;
    }
    const QVariantMap byName{{NameBind, name.toString()}};
    // From a named record, the first query takes records with the same name and a code beyond the
    // cursor. The second takes names strictly beyond it in Thai order. Going back, the unnamed
    // group follows in descending code order.
    take(m_qName + QStringLiteral(" = :NAME AND ") + m_qCode + after + QStringLiteral(":CODE"),
         m_qCode + dir, {{NameBind, name.toString()}, {CodeBind, code}});
    take(m_nameOrder + after + QStringLiteral(":NAME"), byNameAndCode, byName);
    if (!forward)
        take(m_qName + QStringLiteral(" IS NULL"), m_qCode + dir, {});
    return out;
}

// next and prior are walks of one record; an empty walk means the end of the order.
std::optional<QVariantMap> RegisterStore::next(RegisterOrder order, const QVariantMap& from) const {
    const QList<QVariantMap> r = walk(order, from, 1, true);
    return r.isEmpty() ? std::nullopt : std::optional<QVariantMap>(r.first());
}

std::optional<QVariantMap> RegisterStore::prior(RegisterOrder order,
                                                const QVariantMap& from) const {
    const QList<QVariantMap> r = walk(order, from, 1, false);
    return r.isEmpty() ? std::nullopt : std::optional<QVariantMap>(r.first());
}

QList<QVariantMap> RegisterStore::following(RegisterOrder order, const QVariantMap& from,
                                            int count) const {
    return walk(order, from, count, true);
}

QList<QVariantMap> RegisterStore::preceding(RegisterOrder order, const QVariantMap& from,
                                            int count) const {
    return walk(order, from, count, false);
}

// Code order compares the raw code; name order compares in Thai order, with the code breaking
// ties. For example, with codes A01 and B02, the text "B" finds B02, and the text "Z" finds
// nothing and falls back to the last record.
std::optional<QVariantMap> RegisterStore::nearest(RegisterOrder order, const QString& text) const {
    if (text.isEmpty())
        return first(order);
    const QString field = order == RegisterOrder::Code ? m_qCode : m_nameOrder;
    const QString orderBy =
        order == RegisterOrder::Code ? m_qCode : m_nameOrder + QStringLiteral(", ") + m_qCode;
    if (auto found = one(select(field + QStringLiteral(" >= :TEXT"), orderBy, 1), {{"TEXT", text}}))
        return found;
    return last(order);
}

std::optional<QVariantMap> RegisterStore::findCodeIgnoringCase(const QString& text) const {
    // A short register (customers): the comparison cannot use the index and need not.
    const Dialect dialect = Dialect::of(m_db);
    // Both sides are case-folded, and ordering by code makes codes that differ only in case
    // resolve to the lowest one.
    return one(select(dialect.foldLatinCase(m_qCode) + QStringLiteral(" = ") +
                          dialect.foldLatinCase(QStringLiteral(":TEXT")),
                      m_qCode, 1),
               {{"TEXT", text}});
}

std::optional<QVariantMap> RegisterStore::findNameStartingWith(const QString& text) const {
    // The names that begin with the text lie in one range of character codes; the first of them
    // in Thai order is not always the first at or after the text in that order ("เ" alone sorts
    // after "เก", whose vowel goes with its consonant).
    if (text.isEmpty())
        return first(RegisterOrder::Name);
    // QChar(0xDBFF) followed by QChar(0xDFFF) encodes U+10FFFF, the highest code point. Every name
    // that begins with the text therefore lies in the range from the text up to this bound.
    const QString beyond = text + QChar(0xDBFF) + QChar(0xDFFF); // after every name that begins so
    return one(
        select(m_qName + QStringLiteral(" >= :TEXT AND ") + m_qName + QStringLiteral(" < :BEYOND"),
               m_nameOrder + QStringLiteral(", ") + m_qCode, 1),
        {{"TEXT", text}, {"BEYOND", beyond}});
}

void RegisterStore::insert(const QVariantMap& values) const {
    Records::insert(m_db, m_table, values, "RegisterStore::insert");
}

bool RegisterStore::update(const QString& code, const QVariantMap& values) const {
    // A count of zero changed rows means no record has the code.
    return Records::update(m_db, m_table, values, {{m_code, code}}, "RegisterStore::update") > 0;
}

void RegisterStore::remove(const QString& code) const {
    Records::remove(m_db, m_table, {{m_code, code}}, "RegisterStore::remove");
}

std::optional<QVariantMap> RegisterStore::findLocked(const QString& code) const {
    // The dialect's row-lock clause is appended to the plain find query.
    return one(select(m_qCode + QStringLiteral(" = :CODE"), {}, 0) + Dialect::of(m_db).lockRows(),
               {{CodeBind, code}});
}

EditGuard::Result RegisterStore::updateIfUnchanged(const QString& code, const QVariantMap& values,
                                                   const QVariantMap& readAtStart) const {
    // EditGuard compares only the written fields (the keys of values) with readAtStart, reads the
    // current state through findLocked, and runs the update only when they agree.
    return EditGuard::writeIfUnchanged(
        m_db, values.keys(), readAtStart, [&] { return findLocked(code); },
        [&] { update(code, values); });
}

EditGuard::Result RegisterStore::removeIfUnchanged(const QString& code,
                                                   const QStringList& shownFields,
                                                   const QVariantMap& readAtStart) const {
    // A delete compares every shown field, not only those written, before it removes the record.
    return EditGuard::writeIfUnchanged(
        m_db, shownFields, readAtStart, [&] { return findLocked(code); }, [&] { remove(code); });
}
