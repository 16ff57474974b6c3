// The till's saving, payment and finishing steps.
#include "possale.h"

#include "shopcore/documents/cashdrawer.h"
#include "shopcore/documents/documentkind.h"
#include "shopcore/documents/documentstore.h"
#include "shopcore/documents/settlement.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/paymentstore.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/promptpay.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/usermessage.h"

QString PosText::Unconfirmed(const QString& number) {
    return QStringLiteral("การเชื่อมต่อฐานข้อมูลขาดขณะบันทึกรายการขายเลขที่ %1 ... "
                          "ยังไม่ทราบว่าบันทึกเข้าระบบแล้วหรือไม่ \n โปรแกรมจะตรวจให้เมื่อติดต่อ"
                          "ฐานข้อมูลได้อีกครั้ง รายการขายนี้ยังอยู่ อย่าเพิ่งขายซ้ำ")
        .arg(number);
}

QString PosText::StoredAfterAll(const QString& number) {
    return QStringLiteral("ตรวจแล้ว รายการขายนี้บันทึกเข้าระบบแล้ว เลขที่ %1").arg(number);
}

void PosSale::save() {
    guarded([this] {
        if (m_step == Step::SaleOpen)
            saveSale();
    });
}

NumberedSaveTexts PosSaveTexts() {
    NumberedSaveTexts t;
    t.saveFailed = PosText::SaveFailed;
    t.tryAgain = PosText::TryAgain;
    t.unconfirmed = PosText::Unconfirmed;
    t.storedAfterAll = PosText::StoredAfterAll;
    // Found stored right after the loss, the sale just goes on to its payment.
    t.tellStoredAtOnce = false;
    t.writeFailures = {{QString::fromLatin1(DocumentStore::HeaderWrite), PosText::HeaderNotWritten},
                       {QString::fromLatin1(DocumentStore::LineWrite), PosText::LineNotWritten}};
    return t;
}

NumberedSave::Found PosSale::settleUnconfirmed(Tell tell) {
    NumberedSave::Settlement s = m_save.settle();
    if (s.found == NumberedSave::Found::NotStored && tell == Tell::Both)
        m_prompter.information(PosText::NotStoredAfterAll);
    if (s.found == NumberedSave::Found::Stored) {
        const DocumentHeader header = s.save->written<Document>().header;
        if (tell != Tell::Nothing)
            m_prompter.information(PosText::StoredAfterAll(header.invNo));
        finishSaved(header);
    }
    return s.found;
}

QString PosText::CashDiscountOutOfRange(Money gross) {
    return QStringLiteral("ส่วนลดเงินสดต้องไม่ติดลบ และไม่เกินยอดขาย %1 บาท").arg(gross.format(2));
}

PosSale::SaveOutcome PosSale::saveSale() {
    switch (m_prompter.askYesNoCancel(PosText::SaveQuestion)) {
    case Prompter::Answer::Cancel:
        m_codeText.clear();
        m_focus = Focus::ProductCode;
        return SaveOutcome::Kept;
    case Prompter::Answer::No:
        reset();
        payOutCredit();
        return SaveOutcome::Discarded;
    case Prompter::Answer::Yes:
        break;
    }
    const auto keep = [this] {
        m_codeText.clear();
        m_focus = Focus::ProductCode;
        return SaveOutcome::Kept;
    };
    // Lines deleted after the cash discount was given can leave it above the sale.
    recompute();
    if (m_totals.discount > m_totals.gross) {
        m_prompter.information(PosText::CashDiscountOutOfRange(m_totals.gross));
        return keep();
    }

    // Every sale of the till belongs to the shift open at its station. A store that fails
    // here fails the save, and is told as a failed save.
    std::optional<ShiftRecord> shift;
    try {
        shift = m_shift.forSale();
    } catch (const StoreError& e) {
        m_session.noteError(e);
        m_session.tell(e, m_save.failureLead());
        return keep();
    }
    if (!shift)
        return keep();

    // The number is taken and the sale written in one transaction with the queue locked, so
    // that stations saving at once each get their own number; the first-number question comes
    // before it. The sale stays as it is unless saved.
    Document doc;
    const std::optional<NumberedSave::Saved> saved =
        m_save.run(QueueSeries::ofKind(m_kind, m_settings.prefixes),
                   [&](const NumberProvider& number) { return trySave(doc, number, shift->id); });
    if (!saved)
        return keep();
    finishSaved(saved->settled ? saved->settled->written<Document>().header : doc.header);
    return SaveOutcome::Saved;
}

void PosSale::finishSaved(const DocumentHeader& header) {
    m_header = header;
    m_currentNumber = header.invNo;
    if (SettlementFlag(m_customer.creditTerm) == 1)
        takePayment();
    else
        finishSale();
}

bool PosSale::trySave(Document& doc, const NumberProvider& number, qint64 shift) {
    const QDateTime at = now();
    // The sale takes the rate in force on the day it is stored under, as the table says now:
    // another station may have added a rate since the sale began.
    m_vatRates = VatRateStore::read(m_connection->db());
    const PosTotalsResult totals =
        PosTotals(m_lines.prices(), m_cashDiscount, m_kind, VatRateOn(m_vatRates, at.date()),
                  m_settings.pricesIncludeVat);
    doc.header = m_header;
    doc.header.invDate = ThaiDateText(at.date());
    doc.header.invTime = QTime(at.time().hour(), at.time().minute(), at.time().second());
    doc.header.custNo = m_customer.code;
    doc.header.custName = m_customer.name;
    doc.header.custCre = m_customer.creditTerm;
    doc.header.total = totals.net;
    doc.header.tax = totals.tax;
    doc.header.sumTotal = totals.amountDue;
    doc.header.discount = totals.discount;
    doc.header.taxRate = totals.taxRate;
    doc.header.vatIncluded = TaxInsidePrices(m_kind, m_settings.pricesIncludeVat);
    doc.header.idCode1 = m_program.loginName;
    if (!m_salespersonChosen) {
        doc.header.saleNo.clear();
        doc.header.saleName.clear();
    }
    doc.lines = m_lines.lines();
    // The second half of an exchange names the return whose credit pays for it.
    if (!m_exchangeCredit.isZero())
        doc.header.refOrder = m_exchangeNote;
    // The sale is recorded as paid the way its customer pays, in cash or on account; the
    // payment step replaces that when the cashier takes another kind.
    const Payments payment =
        PayKinds::assumed(totals.amountDue.shown(), SettlementFlag(m_customer.creditTerm) == 1);
    return DocumentStore(m_connection->db(), m_kind)
        .saveNew(doc, number, {},
                 [&payment, shift](const QSqlDatabase& db, const QString& saved) {
                     // Another window of the station may have closed the shift meanwhile.
                     ShiftStore(db).checkOpen(shift);
                     PaymentStore::write(db, saved, payment, shift);
                 })
        .has_value();
}

// --- payment and finishing ---------------------------------------------------------------

void PosSale::takePayment() {
    m_step = Step::Payment;
    m_payments.clear();
    m_receivedText.clear();
    m_tendered = Money();
    m_change = Money();
    m_changeShown = false;
    m_thankYouEnabled = false;
    m_drawerPicture = false;
    m_focus = Focus::Received;
    // An exchange's credit pays first, as cash the drawer already holds.
    const Money due = m_header.sumTotal.shown();
    m_creditTaken = std::min(m_exchangeCredit, due);
    if (m_exchangeCredit.isZero())
        return;
    const Money over = m_exchangeCredit - m_creditTaken;
    m_exchangeCredit = Money();
    m_exchangeNote.clear();
    if (m_creditTaken < due)
        return;
    // The credit covers the sale: what is over goes back in cash, and the sale was stored as
    // paid in cash already.
    m_payments = {{PayKind::Cash, due}};
    // No cash was handed over: the change is what the credit left.
    m_tendered = Money();
    m_receivedText = m_tendered.format();
    m_change = over;
    m_changeShown = true;
    m_thankYouEnabled = true;
    m_focus = Focus::ThankYou;
    if (!over.isZero()) {
        m_drawerPicture = true;
        kickDrawer();
    }
}

void PosSale::kickDrawer() {
    if (!m_drawer)
        return;
    if (!m_drawer->isOpen()) {
        if (const auto error = m_drawer->open()) {
            m_prompter.information(*error);
            return;
        }
    }
    if (const auto error = m_drawer->kick())
        m_prompter.information(*error);
}

void PosSale::enterReceived() {
    if (!m_active || m_step != Step::Payment || m_receivedText.isEmpty())
        return;
    m_tendered = Money();
    m_change = Money();
    m_changeShown = false;
    m_thankYouEnabled = false;
    m_drawerPicture = true;
    // The drawer opens on every Enter, before the amount is looked at.
    kickDrawer();
    const auto received = NumberEntryValue(m_receivedText, NumberRange::Amount, m_prompter);
    if (!received || received->isNegative()) {
        if (received)
            m_prompter.information(PosText::ReceivedNegative);
        m_receivedText.clear();
        emit changed();
        return;
    }
    // The customer is asked for the amount due as shown, to the satang; the cash is compared
    // with what is still due of that same figure and the change is the difference.
    m_tendered = received->shown();
    m_receivedText = m_tendered.format();
    const Payments others = otherThanCash();
    const Money due = m_header.sumTotal.shown() - PayKinds::total(others) - m_creditTaken;
    m_change = m_header.sumTotal.shown().isZero() ? m_tendered : m_tendered - due;
    if (m_change.isNegative()) {
        m_prompter.information(PosText::NotEnoughMoney);
        m_receivedText.clear();
    } else {
        guarded([this, due, &others] {
            Payments all = others;
            PayKinds::add(all, PayKind::Cash, due + m_creditTaken);
            if (!others.isEmpty())
                m_store->recordPayment(m_currentNumber, all);
            m_payments = all;
            m_changeShown = true;
            m_thankYouEnabled = true;
            m_focus = Focus::ThankYou;
        });
        if (!m_thankYouEnabled)
            m_receivedText.clear();
    }
    emit changed();
}

Payments PosSale::otherThanCash() const {
    Payments others;
    for (const PaymentPart& p : m_payments)
        if (p.kind != PayKind::Cash)
            others << p;
    return others;
}

Money PosSale::remaining() const {
    if (m_step != Step::Payment)
        return Money();
    // Once paid, the payments hold the credit's cash as well.
    return m_header.sumTotal.shown() - PayKinds::total(m_payments) -
           (m_thankYouEnabled ? Money() : m_creditTaken);
}

QString PosSale::promptPayPayload() const {
    if (m_step != Step::Payment || m_thankYouEnabled || m_settings.promptPay.isEmpty())
        return {};
    return PromptPay::transferPayload(m_settings.promptPay, remaining());
}

QString PosText::PartOutOfRange(PayKind kind, Money remaining) {
    return QStringLiteral("ยอดที่ชำระด้วย%1 ต้องมากกว่า 0 และไม่เกินยอดค้างชำระ %2 บาท "
                          "(เงินทอนให้ได้เฉพาะเงินสด)")
        .arg(PayKinds::name(kind), remaining.format(2));
}

void PosSale::payBy(PayKind kind) {
    if (!m_active || m_step != Step::Payment || m_thankYouEnabled)
        return;
    if (kind == PayKind::Transfer && promptPayPayload().isEmpty())
        return;
    const Money due = remaining();
    Money amount = due;
    if (!m_receivedText.trimmed().isEmpty()) {
        const auto typed = NumberEntryValue(m_receivedText, NumberRange::Amount, m_prompter);
        if (!typed) {
            m_receivedText.clear();
            emit changed();
            return;
        }
        amount = typed->shown();
    }
    if (amount.isNegative() || amount > due || (amount.isZero() && !due.isZero())) {
        m_prompter.information(PosText::PartOutOfRange(kind, due));
        m_receivedText.clear();
        emit changed();
        return;
    }
    Payments all = m_payments;
    PayKinds::add(all, kind, amount);
    if (amount == due)
        PayKinds::add(all, PayKind::Cash, m_creditTaken);
    if (amount < due) {
        // The rest is still to be paid: by another kind, or in cash with change.
        m_payments = all;
        m_receivedText.clear();
        m_focus = Focus::Received;
        emit changed();
        return;
    }
    guarded([this, &all] {
        m_store->recordPayment(m_currentNumber, all);
        m_payments = all;
        m_tendered = m_header.sumTotal.shown();
        m_change = Money();
        m_receivedText = m_tendered.format();
        m_changeShown = true;
        m_thankYouEnabled = true;
        m_drawerPicture = false;
        m_focus = Focus::ThankYou;
    });
}

void PosSale::finish() {
    if (!m_active || m_step != Step::Payment || !m_thankYouEnabled)
        return;
    finishSale();
    emit changed();
}

void PosSale::finishSale() {
    const bool credit = m_step != Step::Payment;
    // A sale on account takes no cash: an exchange's credit goes back to the customer.
    payOutCredit();
    PosSlipRequest request;
    request.number = m_currentNumber;
    request.kind = m_kind;
    request.slipLayout = m_settings.slipLayout;
    request.preview = m_settings.printMode != 1;
    if (!credit) {
        request.received = m_tendered;
        request.change = m_change;
    }
    m_lastSlip = request;
    if (m_settings.printMode != 2 && m_prompter.askYesNo(PosText::PrintQuestion) && m_printer)
        m_printer(request, m_connection->db());
    reset();
}

void PosSale::reprintLastSlip() {
    if (!m_active || m_step != Step::NoSale || !m_printer)
        return;
    if (!m_lastSlip) {
        m_prompter.information(PosText::NothingToReprint);
        return;
    }
    m_printer(*m_lastSlip, m_connection->db());
}

bool PosSale::close() {
    if (m_active && m_step == Step::SaleOpen && m_lines.rowCount() > 0) {
        try {
            saveSale();
        } catch (const StoreError& e) {
            m_prompter.information(UserMessage(e));
        }
        emit changed();
        if (m_step != Step::NoSale)
            return false;
    }
    payOutCredit();
    if (m_drawer)
        m_drawer->close();
    return true;
}
