/*
 * SaleNote finds a sale for a note and saves the note. find reads the sale, its payments and, the
 * first time it succeeds, the series prefixes, all inside one guarded call on the workflow
 * session. stamp gives the date, time and operator that a request carries. saveNote runs the
 * numbered save in the series made from the note kind and m_prefixes, which find or setPrefixes
 * supply, and hands the caller's write a fresh ReturnStore and the number provider.
 */
#include "salenote.h"
#include "documentsettings.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/paymentstore.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/thaitext.h"

SaleNote::SaleNote(Connection& connection, Prompter& prompter, NumberedSaveTexts texts)
    : m_session(connection, prompter), m_save(m_session, NoteKind::numbered(), std::move(texts)) {}

std::optional<SaleNote::Found> SaleNote::find(const QString& saleNumber) {
    std::optional<SaleForReturn> found;
    Payments payments;
    // When the guarded call reports failure, find returns nullopt and adds no message of its own.
    const bool read = m_session.guarded([&] {
        found = ReturnStore(m_session.db()).find(saleNumber);
        // Payments are read only for a found sale, from its number, its total and whether its fgOk
        // is 1.
        if (found)
            payments = PaymentStore::readOrAssumed(m_session.db(), found->sale.header.invNo,
                                                   found->sale.header.sumTotal,
                                                   found->sale.header.fgOk == 1);
        // The prefixes are read once per object, and only inside a successful guarded call, so a
        // failed read is tried again by the next find; this first read replaces any prefixes set
        // earlier by setPrefixes.
        if (!m_prefixesRead) {
            m_prefixes = ReadSeriesPrefixes(m_session.db());
            m_prefixesRead = true;
        }
    });
    if (!read)
        return std::nullopt;
    if (!found) {
        prompter().information(ReturnText::NotFound.arg(saleNumber.trimmed()));
        return std::nullopt;
    }
    // A sale with exactly one payment is paid back the same way; with none or several it falls
    // back to Cash, e.g. part cash and part card gives Cash.
    return Found{std::move(*found), payments.size() == 1 ? payments.first().kind : PayKind::Cash};
}

SaleNote::Stamp SaleNote::stamp() const {
    // The time is rebuilt from hour, minute and second so that milliseconds never reach the note.
    const QDateTime at = m_clock();
    return {ThaiDateText(at.date()),
            QTime(at.time().hour(), at.time().minute(), at.time().second()), m_operator};
}

std::optional<QString> SaleNote::saveNote(int kind, const Write& write) {
    Document written;
    const std::optional<NumberedSave::Saved> saved =
        m_save.run(NoteKind::series(kind, m_prefixes), [&](const NumberProvider& number) {
            ReturnStore store(m_session.db());
            return write(store, number, written).has_value();
        });
    if (!saved)
        return std::nullopt;
    // A save settled after an uncertain commit takes its document from the settled record,
    // otherwise from the one the store wrote; the sale is then dropped, so a second note needs the
    // sale found again.
    m_saved = saved->settled ? saved->settled->written<Document>() : written;
    m_sale.reset();
    return saved->number;
}
