/*
 * Drives one return or debit note against an earlier sale. The constructor makes either a
 * SaleReturn or a DebitNote, and the other calls forward to whichever exists. rows turns the
 * sale's lines into grid rows that carry what has been typed so far. setQuantity and setValue map
 * a grid row to its line id and pass the text on. Each change emits changed so the screen can
 * redraw, and print reuses the number and kind kept by save.
 */
#include "notedesk.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/thaitext.h"

QString NoteDeskText::Confirm(const QString& noteName, const QString& saleNumber, Money amount) {
    return QStringLiteral("บันทึก%1 อ้างถึงเลขที่ %2 จำนวนเงิน %3 บาท ?")
        .arg(noteName, saleNumber, amount.format(2));
}

QString NoteDeskText::Saved(const QString& noteName, const QString& number) {
    return QStringLiteral("บันทึก%1เลขที่ %2 แล้ว").arg(noteName, number);
}

NoteDesk::NoteDesk(Connection& connection, Prompter& prompter, Kind kind, QObject* parent)
    : QObject(parent), m_connection(connection), m_prompter(prompter), m_kind(kind) {
    // Exactly one of m_return and m_debit is made, chosen by kind; note() and every forwarding
    // call depend on that.
    if (kind == Kind::Return)
        m_return = std::make_unique<SaleReturn>(connection, prompter);
    else
        m_debit = std::make_unique<DebitNote>(connection, prompter);
}

NoteDesk::~NoteDesk() = default;

SaleNote& NoteDesk::note() const {
    if (m_return)
        return *m_return;
    return *m_debit;
}

void NoteDesk::setClock(std::function<QDateTime()> clock) {
    note().setClock(std::move(clock));
}

void NoteDesk::setOperator(const QString& name) {
    note().setOperator(name);
}

QString NoteDesk::title() const {
    return m_kind == Kind::Return ? NoteDeskText::ReturnTitle : NoteDeskText::DebitTitle;
}

QString NoteDesk::noteName() const {
    if (m_debit)
        return QStringLiteral("ใบเพิ่มหนี้");
    // A return is named by the sale's invType, with "2" choosing the other name.
    const Document* s = sale();
    return s && s->header.invType == QStringLiteral("2") ? QStringLiteral("ใบลดหนี้")
                                                         : QStringLiteral("ใบรับคืนสินค้า");
}

bool NoteDesk::open(const QString& saleNumber) {
    // changed is emitted whether or not the sale opened, so the screen redraws either way.
    const bool opened = m_return ? m_return->open(saleNumber) : m_debit->open(saleNumber);
    emit changed();
    return opened;
}

const Document* NoteDesk::sale() const {
    const std::optional<SaleForReturn>& s = note().sale();
    return s ? &s->sale : nullptr;
}

QList<NoteDesk::Row> NoteDesk::rows() const {
    QList<Row> out;
    const Document* s = sale();
    if (!s)
        return out;
    for (const DocumentLine& line : s->lines) {
        // A line without an id counts as id 0.
        const qint64 id = line.autoId.value_or(0);
        // A row starts with the sale's quantity, zero returnable and empty typed texts.
        Row r{line.proNo, line.proName, line.proQty, 0, {}, {}};
        if (m_return) {
            // m_return->sale() is present here because sale() above read the same note and was not
            // null.
            r.left = m_return->sale()->returnable(id);
            if (const auto q = m_return->quantities().constFind(id);
                q != m_return->quantities().cend())
                r.quantity = QuantityText(*q);
        } else if (const auto c = m_debit->changes().constFind(id);
                   c != m_debit->changes().cend()) {
            // A debit change with zero quantity leaves the quantity cell blank but still shows its
            // value.
            if (c->quantity != 0)
                r.quantity = QuantityText(c->quantity);
            r.value = c->value.format(2);
        }
        out << r;
    }
    return out;
}

qint64 NoteDesk::lineId(int row) const {
    const Document* s = sale();
    // A row out of range gives id 0, which the setters treat as nothing to set.
    if (!s || row < 0 || row >= s->lines.size())
        return 0;
    return s->lines[row].autoId.value_or(0);
}

bool NoteDesk::setQuantity(int row, const QString& text) {
    const qint64 id = lineId(row);
    bool ok = false;
    if (id != 0) {
        // Blank text is passed on as "0", so clearing a cell sets zero.
        const QString typed = text.trimmed().isEmpty() ? QStringLiteral("0") : text;
        ok = m_return ? m_return->setQuantity(id, typed) : m_debit->setQuantity(id, typed);
    }
    emit changed();
    return ok;
}

bool NoteDesk::setValue(int row, const QString& text) {
    const qint64 id = lineId(row);
    bool ok = false;
    // Values belong only to debit notes; on a return this only emits changed.
    if (id != 0 && m_debit)
        ok = m_debit->setValue(id, text.trimmed().isEmpty() ? QStringLiteral("0") : text);
    emit changed();
    return ok;
}

void NoteDesk::returnEverything() {
    if (m_return)
        m_return->returnEverything();
    emit changed();
}

void NoteDesk::setReason(const QString& reason) {
    // The trimmed reason is kept for the confirm check, while the note receives the text as typed.
    m_reason = reason.trimmed();
    note().setReason(reason);
}

Money NoteDesk::value() const {
    return m_return ? m_return->figures().value : m_debit->figures().value;
}

Money NoteDesk::tax() const {
    return m_return ? m_return->figures().tax : m_debit->figures().tax;
}

Money NoteDesk::amount() const {
    // For a return the amount is the refund; for a debit note it is the amount due.
    return m_return ? m_return->figures().refund() : m_debit->figures().amountDue;
}

std::optional<QString> NoteDesk::save() {
    const Document* s = sale();
    if (!s)
        return std::nullopt;
    // nothing is true when no quantity or change has been entered.
    const bool nothing = m_return ? m_return->quantities().isEmpty() : m_debit->changes().isEmpty();
    // What is missing is told by the save itself; only a complete note is asked for.
    if (!nothing && !m_reason.isEmpty() &&
        !m_prompter.askYesNo(NoteDeskText::Confirm(noteName(), s->header.invNo, amount())))
        return std::nullopt;
    // The name is read before the save so that the message uses the same name as the confirm
    // question.
    const QString name = noteName();
    const std::optional<QString> saved = m_return ? m_return->save() : m_debit->save();
    if (saved) {
        m_savedNumber = *saved;
        // The saved note's invType is kept as a number for print.
        m_savedKind = note().saved().header.invType.toInt();
        m_prompter.information(NoteDeskText::Saved(name, *saved));
    }
    emit changed();
    return saved;
}

void NoteDesk::print(bool halfPage) {
    // Printing needs a saved note and a printer callback; without either it does nothing.
    if (m_savedNumber.isEmpty() || !m_printer)
        return;
    m_printer(m_savedNumber, m_savedKind, halfPage, m_connection.db());
}
