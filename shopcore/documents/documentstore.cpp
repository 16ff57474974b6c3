/*
 * Stores and reads documents of one kind, each a header row plus line rows, together with the edit
 * log in Cancel. A new document goes through saveNewWith: it takes the write lock, gets a number
 * from the provider, stamps the flags, runs the completion and writes the header, the lines, the
 * touched records and the withNumber extras, then commits. When that COMMIT fails, the caller gets
 * SaveOutcomeUnknown, and isStored (reached through numbered) later compares what was written with
 * what is stored. saveEdited reads the document again under a row lock and writes only if the
 * stored document still matches readAtStart. It then sets the billing flags again or keeps them,
 * reconciles the lines by their AUTO identity and logs one Cancel row.
 */
#include "documentstore.h"
#include "exclusiveuse.h"
#include "settlement.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/transaction.h"

#include <QSet>

namespace {

// A stored time keeps whole seconds on every engine.
QString secondsOf(const std::optional<QTime>& time) {
    // An absent time becomes an empty string, so two absent times compare equal and an absent time
    // differs from any set time. Milliseconds are dropped on both sides of the comparison.
    return time ? time->toString(QStringLiteral("HH:mm:ss")) : QString();
}

} // namespace

DocumentStore::DocumentStore(const QSqlDatabase& db, int kind)
    : m_db(db), m_kind(DocumentKind::get(kind)) {}

DocumentStore::DocumentStore(const QSqlDatabase& db, const DocumentKind& kind)
    : m_db(db), m_kind(kind) {}

// FlagsAtSaving receives invNo, so callers must put the final number in the header before
// stamping. saveNewWith sets it just before this call.
void DocumentStore::stamp(DocumentHeader& h) const {
    h.invType = QString(m_kind.digitChar());
    const SavingFlags f = FlagsAtSaving(h.invDate, h.custCre, h.invNo, h.custNo);
    h.fgOk = f.fgOk;
    h.fgBill = f.fgBill;
    h.dueDate = f.dueDate;
    h.pBill = f.pBill;
}

// An empty key inserts one row; a non-empty key updates every row that matches it. An exception
// from Records leaves the enclosing transaction uncommitted.
void DocumentStore::writeTouched(const QList<RecordWrite>& touched) const {
    for (const RecordWrite& w : touched) {
        if (w.key.isEmpty())
            Records::insert(m_db, w.table, w.values, "DocumentStore::save");
        else
            Records::update(m_db, w.table, w.values, w.key, "DocumentStore::save");
    }
}

// Wraps the fixed list in a Completion that ignores the document, so both overloads share
// saveNewWith.
std::optional<QString> DocumentStore::saveNew(Document& doc, const NumberProvider& provider,
                                              const QList<RecordWrite>& touched,
                                              const WithNumber& withNumber) {
    return saveNewWith(
        doc, provider, [&touched](Document&) { return touched; }, withNumber);
}

std::optional<QString> DocumentStore::saveNew(Document& doc, const NumberProvider& provider,
                                              const Completion& complete) {
    return saveNewWith(doc, provider, complete, {});
}

std::optional<QString> DocumentStore::saveNewWith(Document& doc, const NumberProvider& provider,
                                                  const Completion& complete,
                                                  const WithNumber& withNumber) {
    // The lock is taken before the provider runs and is held until commit, so reading a number and
    // inserting under it happen inside one transaction.
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    ExclusiveUse::refuseWhileProcessing(m_db);
    const std::optional<QString> number = provider(m_db);
    // Returns before anything is written; the transaction is never committed.
    if (!number)
        return std::nullopt;

    // Works on a copy: if anything below throws, the caller's document keeps its temporary number
    // and its old line identities.
    Document saved = doc;
    saved.header.invNo = *number;
    stamp(saved.header);
    // The completion sees the final number and flags. It runs before the header insert, so a
    // StoreError it throws refuses the save with nothing written.
    const QList<RecordWrite> touched = complete ? complete(saved) : QList<RecordWrite>();
    Records::insert(m_db, m_kind.headerTable, saved.header.values(), HeaderWrite);
    for (DocumentLine& line : saved.lines) {
        line.invNo = *number;
        // The AUTO identity returned here is what isStored and saveEdited later match lines by.
        line.autoId = Records::insert(m_db, m_kind.lineTable, line.values(), LineWrite);
    }
    writeTouched(touched);
    if (withNumber)
        withNumber(m_db, *number);
    try {
        tx.commit();
    } catch (const StoreError& e) {
        // After a failed COMMIT the database may or may not hold the rows. The number and the
        // exact Document written travel with the exception so isStored can decide later.
        throw SaveOutcomeUnknown(e, *number, saved);
    }
    // The caller's document takes the number, flags and line identities only once the commit has
    // succeeded.
    doc = saved;
    return number;
}

// Pairs the header-write where() tag with a check. The check opens a store of this kind on the
// given connection and asks isStored about the Document carried by the lost outcome.
NumberedKind DocumentStore::numbered(const DocumentKind& kind) {
    return {QString::fromLatin1(HeaderWrite),
            [kind](const QSqlDatabase& db, const SaveOutcomeUnknown& lost) {
                return DocumentStore(db, kind).isStored(lost.written<Document>());
            }};
}

// Loads the document under the written number and compares selected header fields, then the lines
// position by position. Both line lists are taken in the order given, the stored ones ordered by
// auto. If another station took the number meanwhile, its customer or its line identities differ,
// and the result is false.
bool DocumentStore::isStored(const Document& written) const {
    const std::optional<Document> stored = load(written.header.invNo);
    if (!stored)
        return false;
    const DocumentHeader& a = stored->header;
    const DocumentHeader& b = written.header;
    if (a.invType != b.invType || a.custNo != b.custNo || a.invDate != b.invDate ||
        secondsOf(a.invTime) != secondsOf(b.invTime) || a.total != b.total ||
        a.sumTotal != b.sumTotal || a.idCode1.value_or(QString()) != b.idCode1.value_or(QString()))
        return false;
    if (stored->lines.size() != written.lines.size())
        return false;
    for (qsizetype i = 0; i < written.lines.size(); ++i) {
        const DocumentLine& s = stored->lines[i];
        const DocumentLine& w = written.lines[i];
        if (s.autoId != w.autoId || s.proNo != w.proNo || s.proQty != w.proQty)
            return false;
    }
    return true;
}

// Flattens the header values and the lines, each with its AUTO, into one map under LINE for
// EditGuard. A line without an identity gets a null AUTO. A line deleted and added again elsewhere
// therefore shows as changed even when its values are equal.
QVariantMap DocumentStore::guardedValues(const Document& doc) {
    QVariantMap record = doc.header.values();
    QList<QVariantMap> lines;
    for (const DocumentLine& line : doc.lines) {
        QVariantMap values = line.values();
        values.insert(QStringLiteral("AUTO"), line.autoId ? QVariant(*line.autoId) : QVariant());
        lines << values;
    }
    EditGuard::putLines(record, QStringLiteral("LINE"), lines);
    return record;
}

// The customer shows as code and name joined by a space, a missing reference as empty text, and
// the net total with two decimals.
QList<EditGuard::ShownValue> DocumentStore::shownValues(const Document& stored) {
    const DocumentHeader& h = stored.header;
    return {{QStringLiteral("เลขที่"), h.invNo},
            {QStringLiteral("วันที่"), h.invDate},
            {QStringLiteral("รหัส"), QStringLiteral("%1 %2").arg(h.custNo, h.custName)},
            {QStringLiteral("เงื่อนไข"), h.custCre},
            {QStringLiteral("อ้างอิง"), h.refOrder.value_or(QString())},
            {QStringLiteral("จำนวนรายการ"), QString::number(stored.lines.size())},
            {QStringLiteral("ยอดสุทธิ"), h.sumTotal.format(2)}};
}

// State 1 takes the first text; any other state takes the second.
QString DocumentStore::billingResetNote(int stateBefore) {
    return stateBefore == 1 ? QStringLiteral("แก้หลังรับเงิน สถานะกลับเป็นค้างชำระ")
                            : QStringLiteral("แก้หลังวางบิล สถานะกลับเป็นค้างชำระ");
}

// Only the header SELECT carries the dialect's row-lock clause; linesOf reads the lines without
// it.
std::optional<Document> DocumentStore::loadLocked(const QString& invNo) const {
    return loadWith(invNo, Dialect::of(m_db).lockRows());
}

EditGuard::Result DocumentStore::saveEdited(Document& doc, const Document& readAtStart,
                                            const DocumentEditSave& how,
                                            const QList<RecordWrite>& touched) {
    Transaction tx(m_db, Transaction::Lock::WriteLockNow);
    ExclusiveUse::refuseWhileProcessing(m_db);

    const QString number = doc.header.invNo;
    // A document deleted meanwhile ends the save as Gone, with nothing written.
    const std::optional<Document> stored = loadLocked(number);
    if (!stored)
        return {EditGuard::Outcome::Gone, {}, {}};
    const QVariantMap atStart = guardedValues(readAtStart);
    const QVariantMap now = guardedValues(*stored);
    // The document as read when editing began is compared with the document stored now. Any
    // differing field returns Changed with the current values and the field names, and nothing is
    // written.
    if (const QStringList changed =
            EditGuard::changedFields(EditGuard::allFields(atStart, now), atStart, now);
        !changed.isEmpty())
        return {EditGuard::Outcome::Changed, now, changed};

    Document saved = doc;
    QString resetNote;
    // Even when the flags are kept, INV_TYPE is set again from the kind.
    if (!EditTouchesBilling(stored->header, saved.header)) {
        // The billing windows' state and the key's payment details stay as they are.
        saved.header.invType = QString(m_kind.digitChar());
        saved.header.fgOk = stored->header.fgOk;
        saved.header.fgBill = stored->header.fgBill;
        saved.header.dueDate = stored->header.dueDate;
        saved.header.pBill = stored->header.pBill;
    } else {
        if (BilledOrPaid(stored->header)) {
            // Without agreement the StoreError leaves the transaction uncommitted, so neither the
            // header nor the lines change.
            if (!how.billingResetAgreed)
                throw StoreError(StoreError::Kind::Refused,
                                 QStringLiteral("DocumentStore::saveEdited"),
                                 QStringLiteral("เอกสารเลขที่ %1 ออกใบวางบิล/รับเงินแล้ว "
                                                "ไม่ได้บันทึกการแก้ไข")
                                     .arg(number));
            resetNote = billingResetNote(stored->header.fgOk);
        }
        // The flags are worked out again from the edited date and term, as for a new document.
        stamp(saved.header);
    }
    const QVariantMap key{{QStringLiteral("INV_NO"), number}};
    Records::update(m_db, m_kind.headerTable, saved.header.values(), key,
                    "DocumentStore::saveEdited");

    QSet<qint64> kept;
    QSet<qint64> storedLines;
    for (const DocumentLine& line : stored->lines)
        if (line.autoId)
            storedLines.insert(*line.autoId);
    for (DocumentLine& line : saved.lines) {
        line.invNo = number;
        // A line whose identity is not among this document's stored lines is inserted as new and
        // receives a fresh identity.
        if (line.autoId && storedLines.contains(*line.autoId)) {
            Records::update(m_db, m_kind.lineTable, line.values(),
                            {{QStringLiteral("AUTO"), *line.autoId}}, "DocumentStore::saveEdited");
            kept.insert(*line.autoId);
        } else {
            line.autoId =
                Records::insert(m_db, m_kind.lineTable, line.values(), "DocumentStore::saveEdited");
        }
    }
    for (qint64 id : std::as_const(storedLines))
        if (!kept.contains(id))
            Records::remove(m_db, m_kind.lineTable, {{QStringLiteral("AUTO"), id}},
                            "DocumentStore::saveEdited");

    // Every edit logs one Cancel row holding the number. Date, user (cut to ten characters) and
    // note are added only when the billing state was reset.
    QVariantMap log{{QStringLiteral("CANC_NO"), number}};
    if (!resetNote.isEmpty()) {
        log.insert(QStringLiteral("CANC_DATE"), how.today);
        log.insert(QStringLiteral("INV_NO"), number);
        log.insert(QStringLiteral("INV_DATE"), stored->header.invDate);
        log.insert(QStringLiteral("CANC_CODE"), how.user.left(10));
        log.insert(QStringLiteral("CANC_NAME"), resetNote);
    }
    Records::insert(m_db, QStringLiteral("Cancel"), log, "DocumentStore::saveEdited");
    writeTouched(touched);
    tx.commit();
    // The caller's document takes the new line identities only after the commit.
    doc = saved;
    return {EditGuard::Outcome::Written, now, {}};
}

// Table names are lowercased for the SQL; lines come back in auto order.
QList<DocumentLine> DocumentStore::linesOf(const QString& invNo) const {
    QList<DocumentLine> lines;
    QSqlQuery q = runSql(m_db,
                         QStringLiteral("SELECT * FROM %1 WHERE inv_no = :NO ORDER BY auto")
                             .arg(m_kind.lineTable.toLower()),
                         {{QStringLiteral("NO"), invNo}}, "DocumentStore::linesOf");
    while (q.next())
        lines << DocumentLine::fromRow(rowOf(q));
    return lines;
}

std::optional<Document> DocumentStore::load(const QString& invNo) const {
    return loadWith(invNo, QString());
}

std::optional<Document> DocumentStore::loadWith(const QString& invNo,
                                                const QString& lockRows) const {
    QSqlQuery q = runSql(
        m_db,
        QStringLiteral("SELECT * FROM %1 WHERE inv_no = :NO").arg(m_kind.headerTable.toLower()) +
            lockRows,
        {{QStringLiteral("NO"), invNo}}, "DocumentStore::load");
    if (!q.next())
        return std::nullopt;
    Document doc{DocumentHeader::fromRow(rowOf(q)), {}};
    // Ends the header query before the lines query runs on the same connection.
    q.finish();
    doc.lines = linesOf(invNo);
    return doc;
}

// Only the first five characters of each number are compared, so a head longer than five
// characters matches nothing.
QList<DocumentHeader> DocumentStore::headersOfSeries(const QString& head) const {
    QList<DocumentHeader> out;
    QSqlQuery q = runSql(m_db,
                         QStringLiteral("SELECT * FROM %1 WHERE substr(inv_no, 1, 5) = :HEAD "
                                        "ORDER BY inv_no")
                             .arg(m_kind.headerTable.toLower()),
                         {{QStringLiteral("HEAD"), head}}, "DocumentStore::headersOfSeries");
    while (q.next())
        out << DocumentHeader::fromRow(rowOf(q));
    return out;
}
