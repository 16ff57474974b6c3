/*
 * Saves returns (credit notes or refunds) and debit notes against a stored sale, and reads back
 * the notes and what they refer to. saveReturn and saveDebit each pass saveNoteOf a completion
 * that checks the request, works out the figures with the returnfigures functions and fills the
 * note's header and lines. saveNoteOf first finds the sale without a lock to choose the note kind,
 * then reads it again under a row lock inside DocumentStore::saveNew, so the figures rest on what
 * was returned at that moment. A note points back to its sale through REF_BILL on its header and
 * REF_AUTO on each line, and read sums these to find what was already returned. Every refusal is
 * thrown as a Refused StoreError.
 */
#include "returnstore.h"
#include "documentstore.h"

#include "shopcore/foundation/dialect.h"
#include "shopcore/foundation/paymentstore.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"

#include <array>
#include <stdexcept>

namespace {

// Every refusal names ReturnStore::Where as its place and carries the Thai message unchanged.
StoreError refused(const QString& message) {
    return StoreError(StoreError::Kind::Refused, QString::fromLatin1(ReturnStore::Where), message);
}

// The header a note of `sale` starts from: the sale's buyer, salesperson and rate, and on a
// credit sale what it is billed with and its state, so that it nets what the sale's key asks.
void fillNoteHeader(DocumentHeader& h, const DocumentHeader& sale, const std::optional<QTime>& time,
                    const QString& operatorName) {
    h.invTime = time;
    h.custNo = sale.custNo;
    h.custName = sale.custName;
    h.custCard = sale.custCard;
    h.saleNo = sale.saleNo;
    h.saleName = sale.saleName;
    h.taxRate = sale.taxRate;
    h.custCre = sale.custCre;
    h.refBill = sale.invNo;
    h.idCode1 = operatorName;
    // In the sale's state: a note on a sale being collected is collected with it.
    h.fgOk = sale.fgOk;
    // The due date and billing are copied only when the sale's FG_OK is not 1; otherwise the note
    // keeps whatever its header already held.
    if (sale.fgOk != 1) {
        h.dueDate = sale.dueDate;
        h.pBill = sale.pBill;
    }
}

// The DocNote row of a note: the sale it corrects and that sale's date, the reason cut to 100
// characters, and the sale's value before and after the note.
RecordWrite noteParticulars(const QString& note, const DocumentHeader& sale, const QString& reason,
                            Money original, Money correct) {
    return RecordWrite{QStringLiteral("DocNote"),
                       {{QStringLiteral("INV_NO"), note},
                        {QStringLiteral("REF_NO"), sale.invNo},
                        {QStringLiteral("REF_DATE"), sale.invDate},
                        {QStringLiteral("REASON"), reason.left(100)},
                        {QStringLiteral("ORIG_VALUE"), original.toDouble()},
                        {QStringLiteral("RIGHT_VALUE"), correct.toDouble()}},
                       {}};
}

} // namespace

namespace NoteKind {

const DocumentKind& of(int digit) {
    static const std::array<DocumentKind, 3> kinds = {{
        {Credit, QStringLiteral("Invoice"), QStringLiteral("Invoice1"), QStringLiteral("Customer"),
         1, true, QString()},
        {Debit, QStringLiteral("Invoice"), QStringLiteral("Invoice1"), QStringLiteral("Customer"),
         1, true, QString()},
        {Refund, QStringLiteral("Invoice"), QStringLiteral("Invoice1"), QStringLiteral("Customer"),
         1, false, QString()},
    }};
    // Kinds are indexed by digit − Credit, so Credit, Debit and Refund must be consecutive in that
    // order; any other digit throws.
    if (digit < Credit || digit > Refund)
        throw std::invalid_argument("note kind must be 7 to 9");
    return kinds[std::size_t(digit - Credit)];
}

int returnOf(int saleKind) {
    // Only a sale of kind 2 gets a credit note; any other kind gets a refund, and read only lets
    // kinds 1 and 2 through.
    return saleKind == 2 ? Credit : Refund;
}

QueueSeries series(int digit, const SeriesPrefixes& prefixes) {
    // A tax invoice's notes number under the tax invoices' prefix, a refund under the other
    // sales'; the digit keeps each series apart from the sales.
    const QString& prefix = prefixes.prefix[digit == Refund ? 0 : 1];
    // The digit is appended as a single character, which holds only for the digits 0 to 9.
    return {prefix + QChar(u'0' + digit), QStringLiteral("Invoice"), QString()};
}

NumberedKind numbered() {
    // Every note kind is saved and settled alike: a lost save is looked for under its own kind.
    return {QString::fromLatin1(DocumentStore::HeaderWrite),
            [](const QSqlDatabase& db, const SaveOutcomeUnknown& lost) {
                // The kind is taken from the written document's INV_TYPE, so a lost note is looked
                // for in the store of its own kind.
                const Document written = lost.written<Document>();
                return DocumentStore(db, NoteKind::of(written.header.invType.toInt()))
                    .isStored(written);
            }};
}

} // namespace NoteKind

SoldAmounts SaleForReturn::amounts() const {
    // Lines without an id are keyed 0.
    SoldAmounts a{{}, sale.header.total, sale.header.sumTotal};
    for (const DocumentLine& line : sale.lines)
        a.lines << SoldLine{line.autoId.value_or(0), line.proName, line.proQty, line.price};
    return a;
}

// The line's sold quantity less what earlier notes took back; 0 for an id that is not among the
// sale's lines.
double SaleForReturn::returnable(qint64 autoId) const {
    for (const DocumentLine& line : sale.lines)
        if (line.autoId == autoId)
            return line.proQty - returned.value(autoId, 0);
    return 0;
}

std::optional<SaleForReturn> ReturnStore::find(const QString& saleNumber) const {
    return read(saleNumber.trimmed(), false);
}

std::optional<SaleForReturn> ReturnStore::read(const QString& saleNumber, bool locked) const {
    const QVariantMap number{{QStringLiteral("N"), saleNumber}};
    // Locked, the sale's header is held until the transaction ends: a return on another station
    // and an edit of the sale wait for it.
    const QVariant type = scalar(m_db,
                                 QStringLiteral("SELECT inv_type FROM invoice WHERE inv_no = :N") +
                                     (locked ? Dialect::of(m_db).lockRows() : QString()),
                                 number, "ReturnStore::find");
    const QString kind = textOf(type);
    // Only kinds 1 and 2 can be returned against; an unknown number or any other kind gives
    // nullopt.
    if (kind != QStringLiteral("1") && kind != QStringLiteral("2"))
        return std::nullopt;
    std::optional<Document> sale = DocumentStore(m_db, kind.toInt()).load(saleNumber);
    if (!sale)
        return std::nullopt;
    SaleForReturn found{*sale, {}, sale->header.total};
    // The sum is negated below because return lines carry negative quantities; documents of type
    // '8' are left out, so their quantities do not count as returned.
    QSqlQuery q = runSql(m_db,
                         QStringLiteral("SELECT l.ref_auto, SUM(l.pro_qty) FROM invoice1 l "
                                        "JOIN invoice h ON h.inv_no = l.inv_no "
                                        "WHERE h.ref_bill = :N AND l.ref_auto IS NOT NULL "
                                        "AND h.inv_type <> '8' "
                                        "GROUP BY l.ref_auto"),
                         number, "ReturnStore::find");
    while (q.next())
        found.returned.insert(q.value(0).toLongLong(), -q.value(1).toDouble());
    // TOTAL of the sale plus the TOTAL of every document that refers to it, returns being negative
    // and debits positive: a 100.00 sale with a 30.00 return and a 10.00 debit note stands at
    // 80.00.
    found.valueWithNotes += Money::fromDouble(
        scalar(m_db,
               QStringLiteral("SELECT coalesce(SUM(total), 0) FROM invoice WHERE ref_bill = :N"),
               number, "ReturnStore::find")
            .toDouble());
    return found;
}

std::optional<QString> ReturnStore::saveReturn(const ReturnRequest& request,
                                               const NumberProvider& number, Document& written) {
    const auto complete = [&](Document& note, const SaleForReturn& found) -> QList<RecordWrite> {
        const DocumentHeader& sale = found.sale.header;
        QStringList refusals;
        LineQuantities now;
        for (const DocumentLine& line : found.sale.lines) {
            const double q = request.quantities.value(line.autoId.value_or(0), 0);
            // A line the request leaves out, or gives as 0, is skipped. Every other line is
            // checked against what was returned before, and all refusals are reported together.
            if (q == 0)
                continue;
            const QString why = ReturnQuantityRefusal(
                {line.autoId.value_or(0), line.proName, line.proQty, line.price},
                found.returned.value(*line.autoId, 0), q);
            if (!why.isEmpty())
                refusals << why;
            now.insert(*line.autoId, q);
        }
        if (!refusals.isEmpty())
            throw refused(refusals.join(QLatin1Char('\n')));
        // A request with no non-zero quantity is refused.
        if (now.isEmpty())
            throw refused(QStringLiteral("ยังไม่ได้ระบุจำนวนสินค้าที่คืน"));
        const ReturnFigures f = FiguresOfReturn(found.amounts(), found.returned, now);

        DocumentHeader& h = note.header;
        // A credit sale's note lowers what the customer owes: billed with the sale.
        fillNoteHeader(h, sale, request.time, request.operatorName);
        // The header takes the return figures negated: TOTAL is the value after the discount
        // share, and SUM_TOTAL is the refund including tax.
        h.total = -f.value;
        h.tax = -f.tax;
        h.sumTotal = -f.refund();
        h.discount = -f.discount;
        note.lines.clear();
        for (const DocumentLine& line : found.sale.lines) {
            const auto it = now.constFind(*line.autoId);
            if (it == now.cend())
                continue;
            DocumentLine back = line;
            // The copy drops the sale line's id so it is stored as a new line, and REF_AUTO links
            // it back; read sums that link on the next return.
            back.autoId.reset();
            back.proQty = -*it;
            // The till keeps a line's quantity in EARN too.
            if (line.earn == line.proQty)
                back.earn = -*it;
            // A line's price is its share before the document discount, negated; the discount
            // itself sits on the header.
            back.price = -f.lineValues.value(*line.autoId);
            // A product comes back in as an open movement, also when the sale's line was
            // already folded into the balance.
            if (line.stkPost)
                back.stkPost = 1;
            back.refAuto = *line.autoId;
            note.lines << back;
        }
        // The sale's value after this note, stored in the note's particulars beside the value
        // before it.
        const Money correct = found.valueWithNotes - f.value;
        // The refund including tax is written as a return payment under the request's payBack and
        // shift.
        PaymentStore::write(m_db, h.invNo, {{request.payBack, f.refund()}}, request.shift,
                            PaymentStore::Document::Return);
        return {noteParticulars(h.invNo, sale, request.reason, found.valueWithNotes, correct)};
    };
    return saveNoteOf(request.saleNumber, request.date, NoteKind::returnOf, complete, number,
                      written);
}

std::optional<QString> ReturnStore::saveDebit(const DebitRequest& request,
                                              const NumberProvider& number, Document& written) {
    const auto complete = [&](Document& note, const SaleForReturn& found) -> QList<RecordWrite> {
        const DocumentHeader& sale = found.sale.header;
        // Debit notes are taken only against kind 2 sales.
        if (sale.invType != QStringLiteral("2"))
            throw refused(DebitNotOfTaxInvoice.arg(sale.invNo));
        QStringList refusals;
        DebitChanges changes;
        for (const DocumentLine& line : found.sale.lines) {
            const auto it = request.changes.constFind(line.autoId.value_or(0));
            // A change with zero quantity and zero value counts as no change.
            if (it == request.changes.cend() || (it->quantity == 0 && it->value.isZero()))
                continue;
            const QString why =
                DebitChangeRefusal({*line.autoId, line.proName, line.proQty, line.price}, *it);
            if (!why.isEmpty())
                refusals << why;
            changes.insert(*line.autoId, *it);
        }
        if (!refusals.isEmpty())
            throw refused(refusals.join(QLatin1Char('\n')));
        if (changes.isEmpty())
            throw refused(DebitNothingAdded);
        // Tax uses the sale's rate and its tax-inside setting, so the added values are read the
        // way the sale read its own.
        const DebitFigures f = FiguresOfDebit(changes, sale.taxRate, sale.vatIncluded);

        DocumentHeader& h = note.header;
        // A credit sale's debit note adds to what the customer owes: billed with the sale.
        fillNoteHeader(h, sale, request.time, request.operatorName);
        // Debit figures stay positive, unlike a return's.
        h.total = f.value;
        h.tax = f.tax;
        h.sumTotal = f.amountDue;
        h.discount = Money();
        h.vatIncluded = sale.vatIncluded; // the values added are priced as the sale's
        note.lines.clear();
        for (const DocumentLine& line : found.sale.lines) {
            const auto it = changes.constFind(*line.autoId);
            if (it == changes.cend())
                continue;
            DocumentLine more = line;
            more.autoId.reset();
            more.proQty = it->quantity;
            if (line.earn == line.proQty)
                more.earn = it->quantity;
            // The line discount is cleared, because the given value is already net.
            more.discount = 0;
            more.price = it->value;
            if (it->quantity == 0)
                more.unitPrice = it->value; // a price put right: the line's value is the change
            if (line.stkPost)
                more.stkPost = 1;
            more.refAuto = *line.autoId;
            note.lines << more;
        }
        // Only a sale with FG_OK 1 has the amount due paid in now; any other sale pays nothing
        // here.
        if (sale.fgOk == 1)
            PaymentStore::write(m_db, h.invNo, {{request.payIn, f.amountDue}});
        return {noteParticulars(h.invNo, sale, request.reason, found.valueWithNotes,
                                found.valueWithNotes + f.value)};
    };
    return saveNoteOf(
        request.saleNumber, request.date, [](int) { return NoteKind::Debit; }, complete, number,
        written);
}

std::optional<QString> ReturnStore::saveNoteOf(const QString& saleNumber, const QString& date,
                                               const std::function<int(int)>& noteKind,
                                               const NoteCompletion& complete,
                                               const NumberProvider& number, Document& written) {
    // This read takes no lock and only chooses the note kind and prefills the header; the
    // completion reads the sale again under lock.
    const std::optional<SaleForReturn> seen = find(saleNumber);
    if (!seen)
        throw refused(QStringLiteral("ไม่พบรายการขายเลขที่ %1").arg(saleNumber));
    DocumentStore store(m_db, NoteKind::of(noteKind(seen->sale.header.invType.toInt())));
    Document doc;
    doc.header.invDate = date;
    doc.header.custNo = seen->sale.header.custNo;
    doc.header.custCre = seen->sale.header.custCre;
    const std::optional<QString> saved =
        store.saveNew(doc, number, [&](Document& note) -> QList<RecordWrite> {
            // The locked read inside saveNew supplies the returned quantities and valueWithNotes;
            // a sale that has disappeared since the first read is refused.
            const std::optional<SaleForReturn> found = read(saleNumber, true);
            if (!found)
                throw refused(QStringLiteral("ไม่พบรายการขายเลขที่ %1").arg(saleNumber));
            return complete(note, *found);
        });
    // written receives doc only when saveNew returns a value.
    if (saved)
        written = doc;
    return saved;
}

std::optional<NoteParticulars> ReturnStore::particulars(const QString& noteNumber) const {
    QSqlQuery q = runSql(m_db, QStringLiteral("SELECT * FROM docnote WHERE inv_no = :N"),
                         {{QStringLiteral("N"), noteNumber}}, "ReturnStore::particulars");
    // nullopt when the number has no DocNote row; only the first row is read.
    if (!q.next())
        return std::nullopt;
    const QVariantMap row = rowOf(q);
    return NoteParticulars{textOf(row, "INV_NO"),       textOf(row, "REF_NO"),
                           textOf(row, "REF_DATE"),     textOf(row, "REASON"),
                           amountOf(row, "ORIG_VALUE"), amountOf(row, "RIGHT_VALUE")};
}

QList<DocumentHeader> ReturnStore::notesOf(const QString& saleNumber) const {
    QList<DocumentHeader> out;
    // Every document naming the sale in REF_BILL, whatever its kind, in ascending number order.
    QSqlQuery q =
        runSql(m_db, QStringLiteral("SELECT * FROM invoice WHERE ref_bill = :N ORDER BY inv_no"),
               {{QStringLiteral("N"), saleNumber}}, "ReturnStore::notesOf");
    while (q.next())
        out << DocumentHeader::fromRow(rowOf(q));
    return out;
}

QList<DocumentHeader> ReturnStore::lookUp(const SaleLookup& lookup, int limit) const {
    // Only sales of kinds 1 and 2 are offered; each criterion given adds one condition, joined
    // with AND.
    QStringList where{QStringLiteral("inv_type IN ('1', '2')")};
    QVariantMap values;
    if (!lookup.date.isEmpty()) {
        where << QStringLiteral("inv_date = :D");
        values.insert(QStringLiteral("D"), lookup.date);
    }
    if (!lookup.customer.isEmpty()) {
        // Customer text matches the exact code or any part of the name, with Latin letters
        // compared without case through the dialect.
        const Dialect dialect = Dialect::of(m_db);
        where << QStringLiteral("(cust_no = :C OR %1 LIKE %2)")
                     .arg(dialect.foldLatinCase(QStringLiteral("cust_name")),
                          dialect.foldLatinCase(QStringLiteral(":L")));
        values.insert(QStringLiteral("C"), lookup.customer);
        values.insert(QStringLiteral("L"),
                      dialect.likePattern(QLatin1Char('%') + lookup.customer + QLatin1Char('%')));
    }
    if (lookup.amount) {
        // The amount as the slip showed it, to the satang.
        where << QStringLiteral("sum_total > :A1 AND sum_total < :A2");
        values.insert(QStringLiteral("A1"), lookup.amount->toDouble() - 0.005);
        values.insert(QStringLiteral("A2"), lookup.amount->toDouble() + 0.005);
    }
    // Newest numbers first, at most limit rows; limit is written into the SQL text rather than
    // bound.
    QSqlQuery q =
        runSql(m_db,
               QStringLiteral("SELECT * FROM invoice WHERE %1 ORDER BY inv_no DESC LIMIT %2")
                   .arg(where.join(QStringLiteral(" AND ")))
                   .arg(limit),
               values, "ReturnStore::lookUp");
    QList<DocumentHeader> out;
    while (q.next())
        out << DocumentHeader::fromRow(rowOf(q));
    return out;
}
