/*
 * Drives the till's return screen through the Focus field: a sale is opened by number or by
 * look-up, lines and quantities are chosen, a reason is typed, and the return is saved either as a
 * refund or as the first half of an exchange. SaleReturn holds the sale and the chosen quantities
 * and does the saving. The two table models only mirror it and are refreshed through show() after
 * each change. Each entry point ends in changed() on every path except early returns on no line or
 * no open sale, and messages and questions go through the session's Prompter.
 */
#include "tillreturn.h"

#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/thaitext.h"

// The question asked before saving, with the refund to two decimals and the pay-back kind's name.
QString TillReturnText::Confirm(Money refund, PayKind payBack) {
    return QStringLiteral("ยืนยันการรับคืนสินค้า คืนเงิน %1 บาท (%2) หรือไม่")
        .arg(refund.format(2), PayKinds::name(payBack));
}

QString TillReturnText::ConfirmExchange(Money credit) {
    return QStringLiteral("ยืนยันการเปลี่ยนสินค้า ยอดคืน %1 บาท จะหักจากการขายครั้งถัดไป หรือไม่")
        .arg(credit.format(2));
}

QString TillReturnText::CashBack(Money refund) {
    return QStringLiteral("คืนเงินสดให้ลูกค้า %1 บาท").arg(refund.format(2));
}

QString TillReturnText::OwedBack(Money refund, PayKind payBack) {
    return QStringLiteral("บันทึกยอดค้างคืนลูกค้า %1 บาท ทาง%2 แล้ว ... โอนคืนให้ลูกค้าตามยอดนี้")
        .arg(refund.format(2), PayKinds::name(payBack));
}

QString TillReturnText::OnAccount(Money refund) {
    return QStringLiteral("ลดยอดค้างชำระของลูกค้า %1 บาท แล้ว").arg(refund.format(2));
}

TillReturn::TillReturn(Connection& connection, Prompter& prompter, QObject* parent)
    : QObject(parent), m_session(connection, prompter), m_return(connection, prompter) {}

QString TillReturn::saleText() const {
    const auto& sale = m_return.sale();
    if (!sale)
        return {};
    const DocumentHeader& h = sale->sale.header;
    return QStringLiteral("%1   %2   %3   %4 บาท")
        .arg(h.invNo, h.invDate, h.custName.trimmed(), h.sumTotal.format(2));
}

QString TillReturn::payBackText() const {
    if (!saleOpen())
        return {};
    return QStringLiteral("คืนเงิน %1 บาท  ทาง%2")
        .arg(refund().format(2), PayKinds::name(m_return.payBack()));
}

// Resets the per-sale entry state after a sale opens: the first row is current and focus moves to
// the lines.
void TillReturn::opened() {
    m_lines.show(m_return.sale(), m_return.quantities());
    m_currentLine = 0;
    m_quantityText.clear();
    m_reasonText.clear();
    m_focus = Focus::Lines;
}

// Empties the screen back to the number field. The look-up's date, customer and amount texts are
// kept, and SaleReturn itself is not touched here.
void TillReturn::clear() {
    m_lines.show(std::nullopt, {});
    m_found.show({});
    m_numberText.clear();
    m_quantityText.clear();
    m_reasonText.clear();
    m_focus = Focus::Number;
}

void TillReturn::enterNumber() {
    const QString number = m_numberText.trimmed();
    // A blank number is not looked up. A number that fails to open is cleared so another can be
    // typed, and focus stays where it was.
    if (!number.isEmpty() && m_return.open(number))
        opened();
    else
        m_numberText.clear();
    emit changed();
}

void TillReturn::lookUp() {
    // A look-up starts over: the sale opened before is put aside.
    m_return.close();
    m_lines.show(std::nullopt, {});
    m_found.show({});
    SaleLookup lookup;
    lookup.customer = m_customerText.trimmed();
    // A day given must parse; an invalid one stops the look-up before anything is read.
    if (!m_dateText.trimmed().isEmpty()) {
        const QDate day = ThaiDateToDate(m_dateText, m_session.prompter());
        if (!day.isValid()) {
            emit changed();
            return;
        }
        // The parsed day is turned back into its date text for the look-up.
        lookup.date = ThaiDateText(day);
    }
    if (!m_amountText.trimmed().isEmpty()) {
        lookup.amount = NumberEntryValue(m_amountText, NumberRange::Amount, m_session.prompter());
        if (!lookup.amount) {
            emit changed();
            return;
        }
    }
    // At least one of the three criteria is needed; with all blank, the cashier is told and
    // nothing is read.
    if (lookup.isEmpty()) {
        m_session.prompter().information(TillReturnText::LookupEmpty);
        emit changed();
        return;
    }
    QList<DocumentHeader> sales;
    // When guarded() reports failure, the found list stays empty from the reset above.
    if (!m_session.guarded([&] { sales = ReturnStore(m_session.db()).lookUp(lookup); })) {
        emit changed();
        return;
    }
    m_found.show(sales);
    // No match tells the cashier; exactly one match opens at once through chooseFound(); several
    // move focus to the list to choose from.
    if (sales.isEmpty())
        m_session.prompter().information(TillReturnText::NothingFound);
    else if (sales.size() == 1)
        chooseFound(0);
    else
        m_focus = Focus::Found;
    emit changed();
}

void TillReturn::chooseFound(int row) {
    if (row < 0 || row >= m_found.sales().size())
        return;
    // Opening goes through the number field, so a chosen sale takes the same path as one typed.
    m_numberText = m_found.sales().at(row).invNo;
    enterNumber();
}

void TillReturn::chooseLine(int row) {
    const qint64 id = m_lines.lineId(row);
    if (!id)
        return;
    m_currentLine = row;
    const double already = m_return.quantities().value(id, 0);
    // Prefills the quantity already chosen for the line when it is above 0, and otherwise what
    // returnable() reports for it.
    m_quantityText = QuantityText(already > 0 ? already : m_return.sale()->returnable(id));
    m_focus = Focus::Quantity;
    emit changed();
}

void TillReturn::enterQuantity() {
    const qint64 id = m_lines.lineId(m_currentLine);
    if (!id)
        return;
    // Refused (more than is left, no number): told by SaleReturn, the field stays for another.
    if (m_return.setQuantity(id, m_quantityText.trimmed().isEmpty() ? QStringLiteral("0")
                                                                    : m_quantityText)) {
        m_lines.show(m_return.sale(), m_return.quantities());
        m_quantityText.clear();
        // On to the next line, or to the reason after the last.
        if (m_currentLine + 1 < m_lines.rowCount()) {
            // For example, with three lines, accepting row 1 makes row 2 current, and accepting
            // row 2 moves focus to the reason.
            ++m_currentLine;
            m_focus = Focus::Lines;
        } else {
            m_focus = Focus::Reason;
        }
    } else {
        m_quantityText.clear();
    }
    emit changed();
}

void TillReturn::returnEverything() {
    if (!saleOpen())
        return;
    m_return.returnEverything();
    m_lines.show(m_return.sale(), m_return.quantities());
    m_focus = Focus::Reason;
    emit changed();
}

void TillReturn::toReason() {
    if (!saleOpen())
        return;
    // Focus moves on only once some quantity is chosen.
    if (m_return.quantities().isEmpty())
        m_session.prompter().information(ReturnText::NoQuantity);
    else
        m_focus = Focus::Reason;
    emit changed();
}

// Checks in order that a sale is open, that some quantity is chosen and that a reason is typed.
// The first failure is told and moves focus to the field to fix, except when no sale is open.
bool TillReturn::ready() {
    if (!saleOpen()) {
        m_session.prompter().information(TillReturnText::NoSaleOpen);
        return false;
    }
    if (m_return.quantities().isEmpty()) {
        m_session.prompter().information(ReturnText::NoQuantity);
        m_focus = Focus::Lines;
        return false;
    }
    if (m_reasonText.trimmed().isEmpty()) {
        m_session.prompter().information(ReturnText::NoReason);
        m_focus = Focus::Reason;
        return false;
    }
    return true;
}

std::optional<QString> TillReturn::save(PayKind payBack) {
    // Reason and pay-back go into SaleReturn before its save. On success the note number is kept
    // and the screen cleared; on failure everything typed stays.
    m_return.setReason(m_reasonText);
    m_return.setPayBack(payBack);
    const std::optional<QString> number = m_return.save();
    if (number) {
        m_lastNote = *number;
        clear();
    }
    return number;
}

bool TillReturn::confirm() {
    if (!ready()) {
        emit changed();
        return false;
    }
    // The pay-back kind comes from SaleReturn, and the refund is taken before saving, so the
    // question and the messages after it show the same amount.
    const PayKind payBack = m_return.payBack();
    const Money back = refund();
    if (!m_session.prompter().askYesNo(TillReturnText::Confirm(back, payBack))) {
        emit changed();
        return false;
    }
    const std::optional<QString> number = save(payBack);
    if (number) {
        Prompter& prompter = m_session.prompter();
        // Cash opens the drawer when one is set and states the cash to hand back; Credit reports
        // the account reduced; any other kind reports the amount as owed back by that kind.
        switch (payBack) {
        case PayKind::Cash:
            if (m_kick)
                m_kick();
            prompter.information(TillReturnText::CashBack(back));
            break;
        case PayKind::Credit:
            prompter.information(TillReturnText::OnAccount(back));
            break;
        default:
            prompter.information(TillReturnText::OwedBack(back, payBack));
            break;
        }
        // The printer gets the note number and the saved header's invType as an int.
        if (m_print)
            m_print(*number, m_return.saved().header.invType.toInt());
    }
    emit changed();
    return number.has_value();
}

std::optional<Money> TillReturn::exchange() {
    if (!ready()) {
        emit changed();
        return std::nullopt;
    }
    if (m_exchangePending) {
        m_session.prompter().information(TillReturnText::ExchangePending);
        emit changed();
        return std::nullopt;
    }
    // Any fgOk other than 1 refuses the exchange.
    if (m_return.sale()->sale.header.fgOk != 1) {
        // A credit sale's note lowers what the customer owes: there is no cash to carry over.
        m_session.prompter().information(TillReturnText::ExchangeCashOnly);
        emit changed();
        return std::nullopt;
    }
    const Money credit = refund();
    if (!m_session.prompter().askYesNo(TillReturnText::ConfirmExchange(credit))) {
        emit changed();
        return std::nullopt;
    }
    // The refund stays in the drawer as cash the next sale is paid with: the return pays out
    // and the sale takes in the same cash, so the drawer counts only the difference.
    const std::optional<QString> number = save(PayKind::Cash);
    // Emitted only after a successful save, before changed(), with the credit taken before saving.
    if (number)
        emit exchanged(*number, credit);
    emit changed();
    if (!number)
        return std::nullopt;
    return credit;
}

// Quantity gives up its text and returns to the lines. Reason or the found list go back to the
// lines when a sale is open, and to the number otherwise. Number and Lines give false and change
// nothing.
bool TillReturn::escape() {
    if (m_focus == Focus::Quantity) {
        m_quantityText.clear();
        m_focus = Focus::Lines;
    } else if (m_focus == Focus::Reason || m_focus == Focus::Found) {
        m_focus = saleOpen() ? Focus::Lines : Focus::Number;
    } else {
        return false;
    }
    emit changed();
    return true;
}
