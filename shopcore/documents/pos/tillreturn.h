#pragma once

#include "returnlinesmodel.h"
#include "salelookupmodel.h"

#include "shopcore/documents/salereturn.h"
#include "shopcore/foundation/workflowsession.h"

#include <QObject>
#include <functional>

namespace TillReturnText {
inline const QString LookupEmpty = QStringLiteral("ระบุวันที่ ลูกค้า หรือยอดเงิน อย่างน้อยหนึ่งอย่าง");
inline const QString NothingFound = QStringLiteral("ไม่พบรายการขายตามที่ค้นหา");
inline const QString NoSaleOpen = QStringLiteral("ยังไม่ได้เลือกรายการขายที่จะรับคืน");
inline const QString ExchangePending =
    QStringLiteral("มียอดเปลี่ยนสินค้าที่ยังไม่ได้ใช้อยู่ ... ขายสินค้าที่เปลี่ยนให้เสร็จก่อน");
inline const QString ExchangeCashOnly =
    QStringLiteral("เปลี่ยนสินค้าได้เฉพาะการขายเงินสด ... การขายเงินเชื่อให้รับคืนแล้วลดยอดค้างชำระ");
QString Confirm(Money refund, PayKind payBack);
QString ConfirmExchange(Money credit);
QString CashBack(Money refund);
QString OwedBack(Money refund, PayKind payBack);
QString OnAccount(Money refund);
} // namespace TillReturnText

// A return at the till: the sale is found by the slip's number (scanned or typed) or looked up
// by day, customer or amount; the cashier picks the lines and quantities to take back, types
// the reason and confirms. The money goes back the way the sale was paid: cash from the drawer
// (it opens), a transfer or card payment recorded as owed back, a credit sale set against the
// account. Or the return is an exchange: its refund stays with the till as a credit that the
// next sale of the visit takes as cash. Saving is SaleReturn's; everything said goes through
// the Prompter.
class TillReturn : public QObject {
    Q_OBJECT
public:
    enum class Focus { Number, Lines, Quantity, Reason, Found };

    TillReturn(Connection& connection, Prompter& prompter, QObject* parent = nullptr);

    SaleReturn& saleReturn() { return m_return; }
    // The shift the refund goes through, the drawer, and the note's printing (nothing when
    // not set); the printer is given the note's number and kind.
    void setShift(qint64 shift) { m_return.setShift(shift); }
    void setDrawer(std::function<void()> kick) { m_kick = std::move(kick); }
    void setPrinter(std::function<void(const QString& number, int kind)> print) {
        m_print = std::move(print);
    }
    // An exchange is one return and one sale: while the credit of one waits for its sale,
    // another is refused.
    void setExchangePending(bool pending) { m_exchangePending = pending; }

    Focus focus() const { return m_focus; }
    bool saleOpen() const { return m_return.sale().has_value(); }
    QString saleText() const; // the sale opened: its number, date, customer and amount
    QString payBackText() const;
    Money refund() const { return m_return.figures().refund(); }
    ReturnLinesModel* lines() { return &m_lines; }
    SaleLookupModel* found() { return &m_found; }
    int currentLine() const { return m_currentLine; }
    QString numberText() const { return m_numberText; }
    QString quantityText() const { return m_quantityText; }
    QString reasonText() const { return m_reasonText; }
    // The note saved last, and its kind.
    QString lastNote() const { return m_lastNote; }

    void setNumberText(const QString& text) { m_numberText = text; }
    void setDateText(const QString& text) { m_dateText = text; }
    void setCustomerText(const QString& text) { m_customerText = text; }
    void setAmountText(const QString& text) { m_amountText = text; }
    void setQuantityText(const QString& text) { m_quantityText = text; }
    void setReasonText(const QString& text) { m_reasonText = text; }

    // Enter in the number field: the sale of that number.
    void enterNumber();
    // The look-up by the day, the customer and the amount typed; one sale found opens at once.
    void lookUp();
    void chooseFound(int row);
    // Enter on a line: its quantity to type, what is left of it offered.
    void chooseLine(int row);
    void enterQuantity();
    // Every line back, as far as it is left.
    void returnEverything();
    // From the lines to the reason (Tab), once something is chosen to take back.
    void toReason();
    // Enter in the reason field: the return confirmed and saved with its refund.
    bool confirm();
    // The return saved as the first half of an exchange: its refund is the credit returned,
    // to be taken by the next sale. Nothing when it was not saved.
    std::optional<Money> exchange();
    // Escape: the quantity or reason field gives up what was typed; elsewhere false (the
    // screen closes).
    bool escape();

signals:
    void changed();
    // An exchange's return was saved: its note and the credit it leaves for the next sale.
    void exchanged(const QString& note, Money credit);

private:
    bool ready();
    std::optional<QString> save(PayKind payBack);
    void opened();
    void clear();

    WorkflowSession m_session;
    SaleReturn m_return;
    ReturnLinesModel m_lines;
    SaleLookupModel m_found;
    std::function<void()> m_kick;
    std::function<void(const QString&, int)> m_print;
    Focus m_focus = Focus::Number;
    int m_currentLine = 0;
    QString m_numberText, m_dateText, m_customerText, m_amountText, m_quantityText, m_reasonText;
    QString m_lastNote;
    bool m_exchangePending = false;
};
