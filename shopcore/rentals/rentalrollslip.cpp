/*
 * Builds a rent or return slip for a receipt roll as one title band of rows stacked down a single
 * column sized to the roll. The rows run from the shop block, the slip title, number and date, and
 * the customer, through one row pair per rental line, to the totals, note and signature. Whether
 * the slip is a return decides the title, the date and code taken from the first line, whether
 * each line shows its fine or its amount, and which totals follow. The band's height is set only
 * after every row is placed.
 */
#include "rentalslips.h"

#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/vatrate.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/print/documentparts.h"
#include "shopcore/print/rollslip.h"

// The rent and return slips on a receipt roll: the same particulars as the page layouts, one
// below the other down the roll's column, so that they print at the size of a till slip.
namespace {

// Every amount on the slip is shown to two decimals.
QString amountText(Money value) {
    return value.format(2);
}

// The shop, centred: logo, name, address, telephone, tax ID.
void shopRows(RollSlip::Rows& rows, const RentalSlip& slip) {
    // The logo row is added only when the settings ask for it.
    if (slip.settings.printsLogo())
        rows.picture(QStringLiteral("logo"), slip.shop.logo, 15);
    rows.text(QStringLiteral("shopName"), slip.shop.headingName(), ReportFont::sans(10, true),
              CentreMiddle, RollSlip::Row + 1);
    const DocumentParts::ShopLines shop = DocumentParts::shopLines(slip.shop);
    // Address, contact and tax ID lines that are empty after trimming get no row at all.
    for (const auto& [name, text] : {std::pair{"shopAddress", shop.address.trimmed()},
                                     std::pair{"shopContact", shop.contact.trimmed()},
                                     std::pair{"shopTaxId", shop.taxId.trimmed()}})
        if (!text.isEmpty())
            rows.text(QString::fromLatin1(name), text, RollSlip::font(), CentreMiddle);
}

} // namespace

Report RentalRollSlip(const RentalSlip& slip, double rollWidth) {
    const bool isReturn = slip.kind == RentalSlipKind::Return;
    Report r;
    r.title = (isReturn ? QStringLiteral("ใบคืน ") : QStringLiteral("ใบเช่า ")) + slip.number;
    r.documentNumber = slip.number;
    r.paper = PaperSize::slipRoll(rollWidth);
    r.margins = {2, 0, 2, 0};

    const RollSlip::Column column = RollSlip::columnOf(rollWidth);
    ReportBand band{BandKind::Title, QStringLiteral("slip"), 0};
    RollSlip::Rows rows(band, column, 1);
    shopRows(rows, slip);

    // A roll is never a pre-printed form: the shop's own title, else the slip's name.
    const QString title = (isReturn ? slip.settings.head2 : slip.settings.head1).trimmed();
    rows.text(QStringLiteral("title"),
              !title.isEmpty() ? title
              : isReturn       ? QStringLiteral("ใบคืน")
                               : QStringLiteral("ใบเช่า"),
              RollSlip::font(true), CentreMiddle);
    // The slip's date and the customer code come from the first line; with no lines, both print
    // empty.
    const RentalLine* first = slip.lines.isEmpty() ? nullptr : &slip.lines.first();
    const QString date =
        !first ? QString() : ThaiDateText(isReturn ? first->dReturn : first->dBorrow);
    rows.pair(QStringLiteral("number"), QStringLiteral("เลขที่ ") + slip.number,
              QStringLiteral("date"),
              (isReturn ? QStringLiteral("วันที่คืน ") : QStringLiteral("วันที่เช่า ")) + date,
              rollWidth > PaperSize::RollNarrow);
    rows.field(QStringLiteral("customerName"), QStringLiteral("ชื่อลูกค้า "),
               slip.customer.name.trimmed());
    // A return slip takes the code stored on its first line, while a rent slip takes the
    // customer's own code.
    rows.field(QStringLiteral("customerCode"), QStringLiteral("รหัสลูกค้า "),
               first ? (isReturn ? first->mCode : slip.customer.code).trimmed() : QString());
    rows.rule(QStringLiteral("rule.head"));

    // Each line: copies and the item with its amount, then its due day and deposit (or fine).
    for (const RentalLine& l : slip.lines) {
        // A return line with no fine recorded leaves its amount blank; a rent line shows PRICE x
        // QTY.
        rows.entry(QStringLiteral("line.name"),
                   QuantityText(l.qty) + QStringLiteral(" x ") + l.vName.trimmed(),
                   isReturn ? QStringLiteral("line.fine") : QStringLiteral("line.amount"),
                   isReturn ? (l.fineBath ? amountText(*l.fineBath) : QString())
                            : amountText(l.sumPrice()));
        rows.text(QStringLiteral("line.terms"),
                  QStringLiteral("   ครบกำหนด ") + ThaiDateText(l.dLimit) +
                      QStringLiteral("  มัดจำ ") + amountText(l.earn),
                  RollSlip::font());
    }
    rows.rule(QStringLiteral("rule.lines"));

    if (isReturn) {
        rows.amount(QStringLiteral("fines"), QStringLiteral("รวมค่าปรับ"), amountText(slip.fines),
                    false);
        rows.amount(QStringLiteral("deposits"), QStringLiteral("รวมมัดจำ"),
                    amountText(slip.deposits), false);
        // The refund and the amount to pay both come from ReturnSlipBalance over the slip's fines
        // and deposits.
        const ReturnBalance balance =
            ReturnSlipBalance(slip.fines, slip.deposits, QStringLiteral("0.00"));
        rows.amount(QStringLiteral("refund"), QStringLiteral("รับเงินคืน"), balance.refund, true);
        rows.amount(QStringLiteral("toPay"), QStringLiteral("ต้องชำระ"), balance.toPay, true);
    } else {
        const RentalTotals& t = slip.totals;
        rows.amount(QStringLiteral("deposits"), QStringLiteral("มัดจำ"), amountText(t.deposits),
                    false);
        // The net amount and VAT rows appear only under the VAT system; the deposit and the grand
        // total always print.
        if (slip.settings.vatSystem()) {
            rows.amount(QStringLiteral("amount"), QStringLiteral("ไม่รวมภาษี"), amountText(t.amount),
                        false);
            rows.amount(QStringLiteral("vat"),
                        QStringLiteral("ภาษีมูลค่าเพิ่ม ") + VatRateText(slip.vatRate) +
                            QStringLiteral(" %"),
                        amountText(t.vat), false);
        }
        rows.amount(QStringLiteral("grand"), QStringLiteral("รวมเงิน"), amountText(t.grand), true);
    }

    const QString note = (isReturn ? slip.settings.foot2 : slip.settings.foot1).trimmed();
    // A blank row comes before the footer note, and both are left out when the note is empty.
    if (!note.isEmpty()) {
        rows.skip(1);
        rows.text(QStringLiteral("note"), note, RollSlip::font(), CentreMiddle);
    }
    rows.signature(QStringLiteral("signature"),
                   isReturn ? QStringLiteral("ผู้รับคืน") : QStringLiteral("ผู้เช่า"));
    // The band ends 2 below the last row placed, so its height follows how many lines and optional
    // rows were added.
    band.height = rows.y() + 2;
    r.bands << band;
    return r;
}
