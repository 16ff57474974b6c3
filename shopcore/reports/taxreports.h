#pragma once

#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportrules.h"

// The monthly value-added-tax reports: the VAT sales (kind 2 of Invoice) and the VAT
// purchases (kind 4 of Order0) of one month, newest number first.
struct TaxReportKind {
    QString table;      // "Invoice", "Order0"
    QString partyTable; // "Customer", "Supply": the buyer's or seller's tax number and branch
    QString kindDigit;  // "2", "4"
    // The kinds of the notes that correct those documents in the month they are issued: the
    // credit notes ("7", negative) and debit notes ("8") of the VAT sales; none for purchases.
    QStringList noteDigits;
    QString monthCaption; // "ภาษีขายเดือน"
    QString windowTitle;  // " รายงานภาษีขาย"
    QString printedTitle; // "เอกสารอ้างอิงบัญชีรายงานภาษีขาย"

    static TaxReportKind sales();
    static TaxReportKind purchases();
    // The rental program's VAT purchases of copies (kind 4 of Order_Rent).
    static TaxReportKind rentalPurchases();
};

// Rows INV_DATE, INV_NO, CUST_NAME, TOTAL and TAX (Money), the corrected document's number
// REF_BILL of a note (named after the party in CUST_NAME), and the party's tax identification
// number CUST_CARD and place of business BRANCH ("สำนักงานใหญ่", "สาขาที่ 00001") of the month in
// ReportParameters::month and ::year; totals "values" and "vat" (each amount rounded to two
// decimals before it is added) and "grand" (their sum); the shop texts for the heading.
class TaxReportRules : public ReportRules {
public:
    explicit TaxReportRules(TaxReportKind kind) : m_kind(std::move(kind)) {}
    std::optional<ReportResult> compute(const QSqlDatabase& db, const ReportParameters& parameters,
                                        ReportProgress* progress) const override;
    const TaxReportKind& kind() const { return m_kind; }

private:
    TaxReportKind m_kind;
};

// How the window shows a sum: "##,###,#00.00" ("00.00" for nothing).
QString TaxSumText(Money value);
// The printed report: one line per row, the sums on every page's foot.
Report TaxReport(const TaxReportKind& kind, const ReportResult& result);
