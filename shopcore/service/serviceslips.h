#pragma once

#include "servicerecords.h"
#include "servicerules.h"

#include "shopcore/print/printdocument.h"
#include "shopcore/print/reportdefinition.h"

#include <optional>

// The printed papers of the repair program, as report definitions for the report engine: the
// job receipt slips (four layouts), the return slips (four layouts), the parts withdrawal list
// and the repair quotation. They read nothing themselves: ServiceSlipStore gathers what they
// print. Element names find the printed values again ("number", "customer.name", "total", ...);
// every caption is named "caption.*" and every frame "frame.*", so that a pre-printed form
// (BLANK 1) can be seen to print neither.

// The settings of Sevrsys read when a slip is printed.
struct SlipSettings {
    QString line1;   // title of the receipt slip
    QString line2;   // title of the return slip without tax
    QString line3;   // title of the return slip with tax
    QString remark1; // receipt slip
    QString remark2; // return slip
    QString remark3; // quotation
    QChar category = QLatin1Char('2');
    bool blank = false;         // BLANK 1: a pre-printed form, data only
    bool logo = false;          // LOGO 1: the shop picture OF_MENU
    bool valueAddedTax = false; // F_PER1 above 0
    double printTop = 0;        // PRN_TOP, mm
    double printLeft = 0;       // PRN_LEFT, mm
};

// What a job's slips print: the job (none when its number is not stored: the layout prints
// without job data), its customer from the register, its lines and its charge.
struct JobSlipData {
    SlipSettings settings;
    ShopRecord shop; // the logo is OF_MENU
    QString number;
    std::optional<ServiceJob> job;
    CustomerRecord customer;
    QList<ServiceLine> lines;
    JobCharge charge;
};

// A repair quotation as its slip prints it. Its money values are rounded to the satang.
struct QuotationCharge {
    Money sum;
    Money discount;
    Money tax;
    Money total;
};
// sum of the line amounts; discount = percent x sum / 100 and tax = percent x (sum - discount)
// / 100, each rounded to two decimals; total = sum - discount + tax.
QuotationCharge QuotationChargeOf(Money linesSum, double discountPercent, double taxPercent);

struct QuotationSlipData {
    SlipSettings settings;
    ShopRecord shop;
    ServiceJob quotation; // Quo_Serv: the job's layout without REM2, SPR_NO, TYPE_BUSINESS
    std::optional<CustomerRecord> customer; // none when no longer in the register
    QList<ServiceLine> lines;
    QuotationCharge charge;
};

// The layout a setting chooses: PAPER (receipt) and PAPER1 (return) 1 and 2 their own layout,
// 3 layout 4 and 4 layout 3; any other value none.
std::optional<int> SlipLayoutOf(int paperSetting);

namespace ServiceSlips {

// Margins of the slips: PRN_TOP and PRN_LEFT, and below what the page leaves under PRN_TOP
// (12.5 mm on the letter sheet, 22 mm on the half sheet), never less than nothing.
PageMargins margins(const SlipSettings& s, bool halfSheet);

// Receipt layout 1 to 4: the job taken in, with the tear-off part on layouts 1 and 2.
Report receipt(int layout, const JobSlipData& data);
// Return layout 1 (the delivery-note form) to 4: the job handed back, its lines and its bill.
Report giveBack(int layout, const JobSlipData& data);
// The receipt and the return slip on a receipt roll 80 or 58 mm wide, for a station that prints
// on its receipt printer: the same particulars at a till slip's size.
Report receiptRoll(const JobSlipData& data, double rollWidth);
Report giveBackRoll(const JobSlipData& data, double rollWidth);
// The parts withdrawn for a job: one row per line.
Report withdrawalList(const JobSlipData& data);
// The repair quotation.
Report quotation(const QuotationSlipData& data);

// The job number of return layout 1: characters 1-4, "-", character 5, "-", characters 6-11.
QString splitNumber(const QString& number);

} // namespace ServiceSlips
