/*
 * Reads the document-entry screen's data for one series: settings, the documents whose numbers
 * start with the current head, the party register and products. Number navigation runs one small
 * query per step through oneNumber. Each query is bounded to the head's range so it can use the
 * number key. Parties and products go through the RegisterStore and PosStore built in the
 * constructor. Until setHead is given a head, number look-ups give empty text and the search list
 * is empty.
 */
#include "entrystore.h"

#include "shopcore/documents/documentsettings.h"
#include "shopcore/documents/documentstore.h"
#include "shopcore/documents/stockonhand.h"
#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/sql.h"

#include <QSqlQuery>

// Maps a party row by column name; the province comes from CUST_ADD4.
EntryParty EntryParty::fromRow(const QVariantMap& row) {
    EntryParty p;
    p.code = textOf(row, "CUST_NO");
    p.name = textOf(row, "CUST_NAME");
    p.address1 = textOf(row, "CUST_ADD1");
    p.address2 = textOf(row, "CUST_ADD2");
    p.province = textOf(row, "CUST_ADD4");
    p.zip = textOf(row, "CUST_ZIP");
    p.tel = textOf(row, "CUST_TEL");
    p.fax = textOf(row, "CUST_FAX");
    p.creditTerm = textOf(row, "CUST_CRE");
    p.card = textOf(row, "CUST_CARD");
    p.birth = textOf(row, "CUST_BIRTH");
    return p;
}

// The header table name is quoted once here and spliced into every document query.
EntryStore::EntryStore(const QSqlDatabase& db, const EntrySeries& series)
    : m_db(db), m_series(series),
      m_qHeader(Dialect::quote(Schema::table(series.kind.headerTable)->name)),
      m_parties(db, series.kind.partyTable, QStringLiteral("CUST_NO"), QStringLiteral("CUST_NAME")),
      m_products(db, series.products) {}

EntrySettings EntryStore::settings() const {
    EntrySettings s;
    QSqlQuery q = runSql(m_db, QStringLiteral("SELECT line5, view1, com_port FROM kelmsys"),
                         "EntryStore::settings");
    // Only the first settings row is read. With no row, the three texts stay empty.
    if (q.next()) {
        s.line5 = textOf(q.value(0)).trimmed();
        s.view1 = textOf(q.value(1)).trimmed();
        s.comPort = textOf(q.value(2)).trimmed();
    }
    // finish releases the query before the further reads on the same connection.
    q.finish();
    s.walkInCustomer = ReadWalkInCustomer(m_db);
    s.prefixes = ReadSeriesPrefixes(m_db);
    // A series with its own settings table takes its prefixes from there. The rental table is the
    // exception: it replaces only the third and fourth prefixes and keeps the rest from the shared
    // table.
    if (m_series.settingsTable != QLatin1String("Kelmsys")) {
        const SeriesPrefixes own = ReadSeriesPrefixes(m_db, m_series.settingsTable);
        if (m_series.settingsTable == QLatin1String("v_rent_sys")) {
            // The rental program buys under its own PREFIX3 and PREFIX4 only.
            s.prefixes.prefix[2] = own.prefix[2];
            s.prefixes.prefix[3] = own.prefix[3];
        } else {
            s.prefixes = own;
        }
    }
    s.levels = ReadPriceLevels(m_db);
    s.pricesIncludeVat = ReadPricesIncludeVat(m_db);
    return s;
}

QList<Salesperson> EntryStore::salespeople() const {
    return m_products.salespeople();
}

// The where and order texts are spliced into the SQL, while the values are bound. It returns empty
// text when no row matches.
QString EntryStore::oneNumber(const QString& where, const QString& order,
                              const QString& from) const {
    if (m_head.isEmpty())
        return {};
    // The range lets the look-up use the number key; the series is the first five characters.
    const QString sql = QStringLiteral("SELECT inv_no FROM %1 WHERE inv_no >= :HEAD AND "
                                       "inv_no < :UPPER AND substr(inv_no, 1, 5) = :HEAD%2 "
                                       "ORDER BY inv_no %3 LIMIT 1")
                            .arg(m_qHeader, where, order);
    // For example, with head AB123 only numbers from AB123 up to SeriesUpperBound(AB123) whose
    // first five characters are AB123 are taken. A head of any other length matches nothing.
    QVariantMap binds{{QStringLiteral("HEAD"), m_head},
                      {QStringLiteral("UPPER"), SeriesUpperBound(m_head)}};
    // from is null for the first and last look-ups, whose SQL has no :FROM, so no FROM bind is
    // added.
    if (!from.isNull())
        binds.insert(QStringLiteral("FROM"), from);
    return textOf(scalar(m_db, sql, binds, "EntryStore::number"));
}

QString EntryStore::firstNumber() const {
    return oneNumber({}, QStringLiteral("ASC"), {});
}

QString EntryStore::lastNumber() const {
    return oneNumber({}, QStringLiteral("DESC"), {});
}

// Gives the number just above from within the series, or empty text at the end.
QString EntryStore::nextNumber(const QString& from) const {
    return oneNumber(QStringLiteral(" AND inv_no > :FROM"), QStringLiteral("ASC"), from);
}

QString EntryStore::priorNumber(const QString& from) const {
    return oneNumber(QStringLiteral(" AND inv_no < :FROM"), QStringLiteral("DESC"), from);
}

QList<EntrySearchRow> EntryStore::searchRows() const {
    QList<EntrySearchRow> rows;
    if (m_head.isEmpty())
        return rows;
    QSqlQuery q = runSql(
        m_db,
        QStringLiteral("SELECT inv_no, inv_date, cust_name FROM %1 WHERE inv_no "
                       ">= :HEAD AND inv_no < :UPPER AND substr(inv_no, 1, 5) = "
                       ":HEAD ORDER BY inv_no")
            .arg(m_qHeader),
        {{QStringLiteral("HEAD"), m_head}, {QStringLiteral("UPPER"), SeriesUpperBound(m_head)}},
        "EntryStore::searchRows");
    while (q.next())
        rows << EntrySearchRow{textOf(q.value(0)), textOf(q.value(1)), textOf(q.value(2))};
    return rows;
}

std::optional<Document> EntryStore::load(const QString& number) const {
    // An empty number loads nothing and runs no query.
    if (number.isEmpty())
        return std::nullopt;
    return DocumentStore(m_db, m_series.kind).load(number);
}

std::optional<EntryParty> EntryStore::party(const QString& code) const {
    // Codes are stored as typed; "c0001" finds "C0001" when no code is exactly that.
    auto row = m_parties.find(code);
    // The exact match is tried first, so a match that ignores case is only a fallback.
    if (!row)
        row = m_parties.findCodeIgnoringCase(code);
    if (!row)
        return std::nullopt;
    return EntryParty::fromRow(*row);
}

QString EntryStore::lastPartyCode() const {
    const auto row = m_parties.last(RegisterOrder::Code);
    return row ? textOf(*row, "CUST_NO") : QString();
}

void EntryStore::insertParty(const QVariantMap& values) const {
    m_parties.insert(values);
}

double EntryStore::onHand(const QString& code) const {
    // The rental shop counts its own purchases in and the copies out on rent.
    if (m_series.products == ProductSource::Rental)
        return m_products.onHand(code);
    return StockOnHand(m_db, code, RepairLines::Counted);
}
