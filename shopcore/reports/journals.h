#pragma once

#include "shopcore/foundation/paykinds.h"
#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportrules.h"

#include <QStringList>

// The sales and purchase journals: the documents of a date range by document or due date,
// of one kind or both, split by settlement state (FG_OK).
struct JournalKind {
    QString table;      // "Invoice", "Order0"
    QString partyTable; // "Customer", "Supply"
    QString firstKind;  // "1", "3": the delivery note
    QString secondKind; // "2", "4": the tax invoice
    QString windowName; // "รายงานการขาย", "รายงานการซื้อ "
    QString title;               // "รายงานขาย", "รายงานซื้อ"
    QString byDocumentDate;      // "โดยวัน/เดือน/ปี ที่ขาย"
    QString documentDateCaption; // "ว.ด.ป. ที่ขาย" (the grouping choice)
    QString periodDocumentDate; // "วัน/เดือน/ปี ที่ขาย" (the printed period line)
    QString printedDateHead; // "ว.ด.ป.ขาย"
    QString partyHead;       // "ชื่อลูกค้า", "ชื่อผู้ขาย"
    QString allTab; // "รวมยอดขายทั้งหมด", "รวมยอดซื้อทั้งหมด"
    QString chartSeries; // "ยอดขาย", "ยอดซื้อ"
    // The notes that correct each kind, listed with it as they stand (a return negative): a
    // refund of a delivery note ("9"), the credit and debit notes of a tax invoice ("7", "8").
    QStringList firstNotes;
    QStringList secondNotes;
    // The sales say how each was paid (SalePay): a column and a sum per kind.
    bool payments = false;

    static JournalKind sales();
    static JournalKind purchases();
    // The rental program's purchases of copies (Order_Rent).
    static JournalKind rentalPurchases();
};

// Choices of the journal window, by name in ReportParameters::choices.
namespace Journal {
inline const QString GroupBy = QStringLiteral("groupBy"); // 0 document date, 1 due date
inline const QString Type = QStringLiteral("type");       // 0 first kind, 1 second, 2 both
enum Tab { NotActedOn = 0, Paid = 1, AwaitingPayment = 2, All = 3 };

// The type texts of the title and the printed heading.
QStringList TypeTexts(); // "ประเภทใบส่งของ", "ประเภทใบกำกับภาษี", "ประเภทใบส่งของและใบกำกับภาษี"
// "รายงานขาย โดยวัน/เดือน/ปี ที่ขาย  ประเภทใบส่งของ"
QString WindowTitle(const JournalKind& kind, const ReportParameters& parameters);
// Whether a computed row belongs on a tab.
bool InTab(const QVariantMap& row, int tab);
// The name of the total of a kind of payment: "pay1" cash ... "pay4" on account.
QString PayTotal(PayKind kind);
// The date field the period and the sort follow: "INV_DATE" or "DUE_DATE".
QString DateField(const ReportParameters& parameters);
} // namespace Journal

// Rows INV_NO, INV_DATE, DUE_DATE, CUST_NO, CUST_NAME (the party's name looked up by code),
// SUM_TOTAL (Money) and FG_OK (int), newest date first and within a day highest number
// first; totals "state0", "state1", "state2" and "all"; the shop texts. Of sales also PAY_BY
// (how the sale was paid, "เงินสด" or "เงินสด 100.00 / พร้อมเพย์ 92.07") and the totals
// "pay1" to "pay4" by kind (Journal::PayTotal); a sale stored before payments were recorded
// counts as paid in cash, or on account when its customer buys on credit.
class JournalRules : public ReportRules {
public:
    explicit JournalRules(JournalKind kind) : m_kind(std::move(kind)) {}
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;
    const JournalKind& kind() const { return m_kind; }

private:
    JournalKind m_kind;
};

// The printed report of one tab: its rows and their sum.
Report JournalReport(const JournalKind& kind, const ReportParameters& parameters,
                     const ReportResult& result, int tab);
