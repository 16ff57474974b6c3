// The till's returns and exchanges.
#include "possale.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"

QString PosText::CreditPaidOut(Money credit) {
    return QStringLiteral("ไม่มีการขายที่ใช้ยอดเปลี่ยนสินค้า คืนเงินสดให้ลูกค้า %1 บาท").arg(credit.format(2));
}

TillReturn* PosSale::openReturn() {
    if (!m_active || m_return)
        return m_return.get();
    if (m_step != Step::NoSale) {
        m_prompter.information(PosText::ReturnBetweenSales);
        return nullptr;
    }
    // The refund leaves the drawer within the shift, as a sale's cash comes into it.
    std::optional<ShiftRecord> shift;
    // A save whose answer was lost is settled before the shift is sought. If either step fails,
    // `shift` stays empty and no return opens.
    m_session.guarded([&] {
        settleUnconfirmed(Tell::Both);
        shift = m_shift.forSale();
    });
    if (!shift) {
        emit changed();
        return nullptr;
    }
    m_return = std::make_unique<TillReturn>(*m_connection, m_prompter);
    SaleReturn& r = m_return->saleReturn();
    r.setOperator(m_program.loginName);
    r.setPrefixes(m_settings.prefixes);
    r.setClock([this] { return now(); });
    m_return->setShift(shift->id);
    m_return->setDrawer([this] { kickDrawer(); });
    // A print mode of 2 skips printing entirely. A mode of 1 prints without preview. The request
    // is kept as the last slip so that Ctrl+P can reprint it.
    m_return->setPrinter([this](const QString& number, int kind) {
        if (m_settings.printMode == 2 || !m_printer || !m_prompter.askYesNo(PosText::PrintQuestion))
            return;
        PosSlipRequest request;
        request.number = number;
        request.kind = kind;
        request.slipLayout = m_settings.slipLayout;
        request.preview = m_settings.printMode != 1;
        m_lastSlip = request;
        m_printer(request, m_connection->db());
    });
    // This tells the return that a credit from an earlier exchange of this visit is still waiting
    // for a sale.
    m_return->setExchangePending(!m_exchangeCredit.isZero());
    connect(m_return.get(), &TillReturn::exchanged, this,
            [this](const QString& note, Money credit) {
                // A new exchange replaces the held credit and note; it is not added to them.
                m_exchangeCredit = credit;
                m_exchangeNote = note;
                m_return->setExchangePending(true);
            });
    emit changed();
    return m_return.get();
}

void PosSale::closeReturn() {
    // Deleted later: the screen may close from within one of the workflow's own signals.
    if (m_return)
        m_return.release()->deleteLater();
    emit changed();
}

void PosSale::payOutCredit() {
    // The whole credit is paid out and then cleared, so a second call pays nothing. For example, a
    // credit of 50 opens the drawer once and then drops to zero.
    if (m_exchangeCredit.isZero())
        return;
    kickDrawer();
    m_prompter.information(PosText::CreditPaidOut(m_exchangeCredit));
    m_exchangeCredit = Money();
    m_exchangeNote.clear();
}
