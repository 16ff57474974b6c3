#pragma once

#include "poscustomerlist.h"
#include "poslinesmodel.h"
#include "posproductsearch.h"
#include "posstore.h"
#include "tillreturn.h"
#include "tillshift.h"

#include "shopcore/documents/documentrecords.h"
#include "shopcore/documents/documenttotals.h"
#include "shopcore/documents/numberedsave.h"
#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/paykinds.h"
#include "shopcore/foundation/workflowsession.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>

class CashDrawer;
class Connection;
class Prompter;
struct ProgramState;

// The texts the till shows.
namespace PosText {
inline const QString Hint = QStringLiteral(" กด * , / , - , + , Alt+1,  Alt+3, ?");
inline const QString CodeNotFound = QStringLiteral("ไม่พบรหัสนี้... ");
QString NotEnoughStock(double onHand);
inline const QString DeleteLine = QStringLiteral("ลบข้อมูลรายการนี้ จำนวนสินค้าจะกลับคืน STOCK");
inline const QString DeleteCancelled =
    QStringLiteral("คุณ ยกเลิก การลบรายการนี้... ข้อมูลจะไม่ถูกลบออกจากระบบ ");
inline const QString SaveQuestion = QStringLiteral("ต้องการเก็บข้อมูลนี้ เข้าระบบหรือไม่");
inline const QString TryAgain = QStringLiteral("ลองใหม่อีกครั้ง ...");
// A failed save keeps the sale on the screen, so the message says so instead of "cancelled".
inline const QString SaveFailed =
    QStringLiteral("ไม่สามารถบันทึกข้อมูลได้ \n ตรวจจำนวนสินค้าด้วย หรืออาจเกิดจาก User อื่นกำลัง Lock "
                   "ข้อมูล อยู่ \n รายการขายนี้ยังอยู่ กด + เพื่อบันทึกอีกครั้ง");
inline const QString HeaderNotWritten = QStringLiteral("ไม่สามารเขียนข้อมูล 1 ได้");
inline const QString LineNotWritten = QStringLiteral("ไม่สามารเขียนข้อมูล 2 ได้");
inline const QString NotEnoughMoney = QStringLiteral(" จำนวนเงินไม่พอชำระค่าสินค้า.. ");
inline const QString ReceivedNegative = QStringLiteral("จำนวนเงินที่รับต้องไม่ติดลบ");
// A cash discount lies between 0 and the sum of the sale's lines.
QString CashDiscountOutOfRange(Money gross);
// A part paid otherwise than in cash cannot be more than what is still due: change is given
// only from cash.
QString PartOutOfRange(PayKind kind, Money remaining);
inline const QString PrintQuestion = QStringLiteral("ต้องการพิมพ์ หรือไม่");
inline const QString ReturnBetweenSales = QStringLiteral("บันทึกหรือยกเลิกรายการขายนี้ก่อน จึงรับคืนสินค้าได้");
// An exchange's credit that no sale took: paid back in cash.
QString CreditPaidOut(Money credit);
inline const QString NothingToReprint = QStringLiteral("ยังไม่มีรายการขายที่ปิดแล้วบนเครื่องนี้ ให้พิมพ์ซ้ำ");
// A save whose answer was lost with the connection, and what checking it later found.
QString Unconfirmed(const QString& number);
QString StoredAfterAll(const QString& number);
inline const QString NotStoredAfterAll = QStringLiteral("ตรวจแล้ว รายการขายนี้ยังไม่ได้บันทึกเข้าระบบ \n "
                                                        "รายการขายนี้ยังอยู่ กด + เพื่อบันทึกอีกครั้ง");
} // namespace PosText

// What the till says while it saves a sale.
NumberedSaveTexts PosSaveTexts();

// What the finishing step hands to the printing: the sale just saved, the layout of LINE5,
// preview or printer by VIEW1, and the cash of the payment step for the slips.
struct PosSlipRequest {
    QString number;
    int kind = 1;       // the sale's kind: the number alone does not tell it under a short prefix
    int slipLayout = 0; // 0 TPosDO4s, 1 TPosDO8, 2 tPos_Slip3, 3 tPos_Slip4 (notes: kind 7 or 9)
    bool preview = true;
    Money received;
    Money change;
};
// Prints through the till's own connection; reports its own failures to the user.
using PosSlipPrinter = std::function<void(const PosSlipRequest&, const QSqlDatabase&)>;

// The till: a sale of kind 1 or 2 rung up for one customer, saved under the next number of
// the queue, paid in cash with change, and printed. Everything the cashier is asked or told
// goes through the Prompter; the screen shows what this class holds and calls its actions
// on the keys. Each action ends with changed().
class PosSale : public QObject {
    Q_OBJECT
public:
    enum class Step { NoSale, SaleOpen, Payment };
    // Where the cursor belongs after an action.
    enum class Focus {
        CustomerCode,
        CustomerList,
        ProductCode,
        Quantity,
        LineDiscount,
        Lines,
        CashDiscount,
        Salesperson,
        SearchField,
        Received,
        ThankYou,
    };
    enum class PanelColour { Yellow, Red };

    PosSale(const AliasEntry& alias, int kind, const ProgramState& program, Prompter& prompter,
            QObject* parent = nullptr);
    ~PosSale() override;

    void setSlipPrinter(PosSlipPrinter printer) { m_printer = std::move(printer); }
    // Today and the time of saving come from here (the system clock unless set).
    void setClock(std::function<QDateTime()> clock);
    // Where the X and Z reports print.
    void setShiftPrinter(TillShift::Printer printer) { m_shift.setPrinter(std::move(printer)); }
    // The shift at this till's station.
    TillShift& shift() { return m_shift; }

    // Between sales: open a shift, put cash in, pay cash out, print the X report, or count the
    // drawer to close the shift (the count panel).
    enum class ShiftCommand { Open, CashIn, PayOut, XReport, Count };
    void shiftCommand(ShiftCommand command);
    bool countVisible() const { return m_countVisible; }
    const CashCount& count() const { return m_count; }
    void setCount(int denomination, int pieces);
    // The count panel's close button: the Z report closes the shift with the count.
    void closeShift();
    void cancelCount();

    // F4 between sales: a return, on the till's connection and through the shift open at the
    // station (offered to open when none is). nullptr when there is none to be had.
    TillReturn* openReturn();
    TillReturn* tillReturn() { return m_return.get(); }
    // The return screen closed.
    void closeReturn();
    // What an exchange of this visit left for the next sale to take as cash, and its note.
    Money exchangeCredit() const { return m_exchangeCredit; }
    QString exchangeNote() const { return m_exchangeNote; }
    // Of the sale in its payment step, what the exchange's credit paid.
    Money creditTaken() const { return m_creditTaken; }

    // First activation: the settings, the salespeople, the price levels and the drawer port.
    // Later activations do nothing. False, after the engine's message, when the store cannot
    // be reached; the till then stays unusable.
    bool activate();
    bool isActive() const { return m_active; }
    // The settings, price levels and tax rates read again: saved in a settings window.
    void readSettings();
    QSqlDatabase db() const;

    // What the screen shows.
    int kind() const { return m_kind; }
    PanelColour panelColour() const { return m_kind == 2 ? PanelColour::Red : PanelColour::Yellow; }
    Step step() const { return m_step; }
    Focus focus() const { return m_focus; }
    const PosSettings& settings() const { return m_settings; }
    const DocumentHeader& header() const { return m_header; }
    const PosTotalsResult& totals() const { return m_totals; }
    QString onHandText() const { return m_onHandText; }
    QString customerCodeText() const { return m_customerCodeText; }
    QString customerName() const { return m_customer.name; }
    QString customerAddress1() const { return m_address1; }
    QString customerAddress2() const { return m_address2; }
    QString creditTerm() const {
        return m_step == Step::NoSale ? QString() : m_customer.creditTerm;
    }
    QString dueDate() const { return m_step == Step::NoSale ? QString() : m_header.dueDate; }
    QString codeText() const { return m_codeText; }
    QString quantityText() const { return m_quantityText; }
    QString discountText() const { return m_discountText; }
    QString cashDiscountText() const { return m_cashDiscountText; }
    QString receivedText() const { return m_receivedText; }
    QString changeText() const { return m_changeShown ? m_change.format() : QString(); }
    // The PromptPay code for the amount due, shown beside the amount received when the shop
    // has a PromptPay receiver; empty otherwise and once the sale is paid.
    QString promptPayPayload() const;
    bool paidByTransfer() const {
        return !PayKinds::amountOf(m_payments, PayKind::Transfer).isZero();
    }
    // The parts taken so far in the payment step, by kind (cash once it covered the rest).
    const Payments& payments() const { return m_payments; }
    // What is still to be paid of the amount due after the parts taken.
    Money remaining() const;
    QString remainingText() const { return remaining().format(); }
    QString amountDueText() const { return m_totals.amountDue.format(); }
    Money tendered() const { return m_tendered; }
    Money change() const { return m_change; }
    QStringList salespersonNames() const;
    int salespersonIndex() const { return m_salespersonIndex; }
    QString currentNumber() const { return m_currentNumber; }
    bool customerLocked() const { return m_step != Step::NoSale; }
    bool productCodeEnabled() const { return m_step == Step::SaleOpen; }
    bool hintVisible() const { return m_focus == Focus::ProductCode && productCodeEnabled(); }
    bool quantityVisible() const { return m_quantityVisible; }
    bool discountVisible() const { return m_discountVisible; }
    bool salespersonVisible() const { return m_salespersonVisible; }
    bool cashDiscountVisible() const { return m_cashDiscountVisible; }
    bool customerListVisible() const { return m_customerListVisible; }
    bool searchVisible() const { return m_searchVisible; }
    bool paymentVisible() const { return m_step == Step::Payment; }
    bool thankYouEnabled() const { return m_thankYouEnabled; }
    // The thank-you button shows the drawer picture once cash was taken.
    bool drawerPictureShown() const { return m_drawerPicture; }

    PosLinesModel* lines() { return &m_lines; }
    PosCustomerList* customerList() { return &m_customerList; }
    PosProductSearch* productSearch() { return m_search.get(); }

    // Typing into a field (no action of its own).
    void setCustomerCodeText(const QString& text) { m_customerCodeText = text; }
    void setCodeText(const QString& text) { m_codeText = text; }
    void setQuantityText(const QString& text) { m_quantityText = text; }
    void setDiscountText(const QString& text) { m_discountText = text; }
    void setCashDiscountText(const QString& text) { m_cashDiscountText = text; }
    void setReceivedText(const QString& text) { m_receivedText = text; }

    // Customer code field and customer list panel.
    void enterCustomerCode();
    void clickCustomer(int row);
    void closeCustomerList(int row); // Enter in the list, or "ปิด"

    // Product code field: Enter, and the command keys (true when the key was one). The keys
    // * / - + ? are commands only in an empty field; inside a code they are characters.
    void enterProductCode();
    bool productCodeKey(QChar key);
    void enterQuantity();
    void enterLineDiscount();
    void gridEnter(int row); // Enter in the lines grid
    void openCashDiscount(); // Alt+1, Ctrl+A, "ลดเงิน&สด"
    void enterCashDiscount();
    void openSalespeople(); // Alt+3, Ctrl+C
    void chooseSalesperson(int index);

    // Product search panel.
    void searchBy(PosProductSearch::By by);
    void searchType(const QString& text);
    void searchClick(int row);
    void searchEnter();
    // Escape: the panel or field the cursor is in closes without taking what was typed, and
    // the cursor goes back to the code field (the customer code before a sale is open).
    void escape();

    void save(); // "+"
    void enterReceived();
    // A part paid by transfer (F9, when the shop has a PromptPay receiver) or by card (F10):
    // the amount typed in the received field, or all that is still due when it is empty. The
    // rest is paid by another kind or in cash; once nothing is due the payment is recorded on
    // the stored sale. Only cash takes change, and only cash opens the drawer.
    void payBy(PayKind kind);
    // The cashier saw the transfer arrive: F9.
    void confirmTransfer() { payBy(PayKind::Transfer); }
    void finish(); // the thank-you button
    // Ctrl+P between sales: the slip of the last sale finished at this till printed again, as
    // it was first (a printer that ran out of paper, a torn slip).
    void reprintLastSlip();
    // The screen is closing: a sale not yet saved that has lines is saved or given up on the
    // cashier's word. False: keep the screen open.
    bool close();

signals:
    void changed();

private:
    enum class SaveOutcome { Saved, Kept, Discarded };

    void guarded(const std::function<void()>& action);
    // Settles a save whose COMMIT got no answer before anything else is done: finished as
    // saved when the store has it, otherwise the sale stays open to be saved again. Throws
    // StoreError while the store cannot be reached; the save stays unsettled then.
    enum class Tell { Nothing, Stored, Both }; // which findings the cashier is told
    NumberedSave::Found settleUnconfirmed(Tell tell);
    void closePanel(); // Escape within an open sale
    void startSale(const CustomerRecord& customer);
    // weighed: what a scale's code said of the item (its price, or its weight).
    void addLine(const PosProduct& product, const std::optional<ScaleReading>& weighed = {});
    void recompute();
    void reset();
    SaveOutcome saveSale();
    bool trySave(Document& doc, const NumberProvider& number, qint64 shift);
    void finishSaved(const DocumentHeader& header);
    void takePayment();
    Payments otherThanCash() const; // the parts taken so far other than the cash
    void kickDrawer();
    void finishSale();
    // An exchange's credit no sale took goes back to the customer in cash.
    void payOutCredit();
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    AliasEntry m_alias;
    int m_kind;
    const ProgramState& m_program;
    Prompter& m_prompter;
    PosSlipPrinter m_printer;
    std::optional<PosSlipRequest> m_lastSlip;
    std::function<QDateTime()> m_clock;

    std::unique_ptr<Connection> m_connection;
    WorkflowSession m_session{m_prompter};
    NumberedSave m_save; // its pending save: a sale whose answer was lost
    TillShift m_shift;
    bool m_countVisible = false;
    CashCount m_count;
    std::unique_ptr<PosStore> m_store;
    std::unique_ptr<CashDrawer> m_drawer;
    std::unique_ptr<PosProductSearch> m_search;
    bool m_active = false;
    PosSettings m_settings;
    PriceLevels m_levels;
    VatRateTable m_vatRates = InitialVatRates(); // read at each new sale
    Payments m_payments;
    QList<Salesperson> m_salespeople;

    Step m_step = Step::NoSale;
    Focus m_focus = Focus::CustomerCode;
    CustomerRecord m_customer;
    DocumentHeader m_header;
    PosLinesModel m_lines;
    PosCustomerList m_customerList;
    PosTotalsResult m_totals;
    std::optional<Money> m_cashDiscount;
    std::optional<Money> m_cashDiscountBefore; // in force when the panel was opened
    double m_nextQuantity = 0;
    double m_nextDiscount = 0;
    int m_salespersonIndex = -1;
    bool m_salespersonChosen = false;
    bool m_deletingLine = false;

    QString m_customerCodeText, m_address1, m_address2, m_onHandText;
    QString m_codeText, m_quantityText, m_discountText, m_cashDiscountText, m_receivedText;
    bool m_quantityVisible = false;
    bool m_discountVisible = false;
    bool m_salespersonVisible = false;
    bool m_cashDiscountVisible = false;
    bool m_customerListVisible = false;
    bool m_searchVisible = false;
    bool m_thankYouEnabled = false;
    bool m_drawerPicture = false;
    bool m_changeShown = false;
    Money m_tendered;
    Money m_change;
    QString m_currentNumber;

    std::unique_ptr<TillReturn> m_return;
    Money m_exchangeCredit;
    QString m_exchangeNote;
    Money m_creditTaken;
};
