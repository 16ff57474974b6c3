/*
 * Builds the two roll-paper slips of a repair job: receiptRoll when a job is taken in, and
 * giveBackRoll when it is handed back with its charge. Each starts from rollReport and then fills
 * one title band through a RollSlip::Rows cursor: shop rows, title rows, customer, item details,
 * and on the return slip the lines and totals. The band's height is taken from the cursor's final
 * y, so every row must be added before it is set. Captions follow the settings' category through
 * ServiceSlipParts, and blank values add no row.
 */
#include "serviceslipparts.h"
#include "serviceslips.h"

#include "shopcore/foundation/taxinvoicerules.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/vatrate.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/print/documentparts.h"
#include "shopcore/print/rollslip.h"

// The job receipt and the return slip on a receipt roll: the particulars of the page layouts one
// below the other down the roll's column, at a till slip's size.
namespace {

using namespace ServiceSlipParts;

Report rollReport(const QString& title, const QString& number, double rollWidth) {
    Report r;
    // The trimmed number is added to the title only when it is not blank: title T and number " 42
    // " give "T 42", and a blank number leaves T alone.
    r.title = number.trimmed().isEmpty() ? title : title + QLatin1Char(' ') + number.trimmed();
    r.documentNumber = number.trimmed();
    r.paper = PaperSize::slipRoll(rollWidth);
    r.margins = {2, 0, 2, 0};
    return r;
}

// The shop, centred; a tax invoice adds the tax ID and the place of business on rows of their
// own, so that neither breaks inside.
void shopRows(RollSlip::Rows& rows, const JobSlipData& d, bool taxInvoice) {
    // The logo row appears only when the settings ask for it.
    if (d.settings.logo)
        rows.picture(QStringLiteral("logo"), d.shop.logo, 15);
    // The name row gets one unit more height than a plain row.
    rows.text(QStringLiteral("shop.name"), d.shop.headingName(), ReportFont::sans(10, true),
              CentreMiddle, RollSlip::Row + 1);
    const DocumentParts::ShopLines shop = DocumentParts::shopLines(d.shop);
    // A blank address or contact line adds no row.
    for (const auto& [name, text] : {std::pair{"shop.address", shop.address.trimmed()},
                                     std::pair{"shop.contact", shop.contact.trimmed()}})
        if (!text.isEmpty())
            rows.text(QString::fromLatin1(name), text, RollSlip::font(), CentreMiddle);
    // Only a tax invoice goes on to the tax ID and branch rows.
    if (!taxInvoice)
        return;
    if (!shop.taxId.isEmpty())
        rows.text(QStringLiteral("shop.taxId"), shop.taxId, RollSlip::font(), CentreMiddle);
    // When BranchText returns empty, no branch row is added.
    const QString branch = BranchText(d.shop.branch);
    if (!branch.isEmpty())
        rows.text(QStringLiteral("shop.branch"), branch, RollSlip::font(), CentreMiddle);
}

void titleRows(RollSlip::Rows& rows, const QString& title, const QString& number,
               const QString& dateCaption, const QString& date, double rollWidth) {
    rows.text(QStringLiteral("title"), title, RollSlip::font(true), CentreMiddle);
    // The number and date form one pair row; the flag passed is whether the roll is wider than
    // PaperSize::RollNarrow.
    rows.pair(QStringLiteral("number"), QStringLiteral("เลขที่ ") + number, QStringLiteral("date"),
              dateCaption + QLatin1Char(' ') + date, rollWidth > PaperSize::RollNarrow);
}

} // namespace

namespace ServiceSlips {

Report receiptRoll(const JobSlipData& d, double rollWidth) {
    // With no job, the fields of a default ServiceJob are read and are all empty. d.job is still
    // checked wherever the number or the address must be left out.
    const ServiceJob job = d.job.value_or(ServiceJob());
    const ReceiptCaptions cap = receiptCaptions(d.settings.category);
    // A blank LINE1 setting gives the default receipt title.
    const QString title = d.settings.line1.trimmed().isEmpty() ? QStringLiteral("ใบรับซ่อม")
                                                               : d.settings.line1.trimmed();
    Report r = rollReport(title, d.number, rollWidth);
    ReportBand band{BandKind::Title, QStringLiteral("job"), 0};
    RollSlip::Rows rows(band, RollSlip::columnOf(rollWidth), 1);
    shopRows(rows, d, false);
    titleRows(rows, title, d.job ? job.servNo.trimmed() : QString(), QStringLiteral("วันที่"),
              shownDate(job.servDate), rollWidth);
    rows.field(QStringLiteral("customer.name"), cap.customer + QLatin1Char(' '),
               job.custName.trimmed());
    rows.field(QStringLiteral("customer.code"), QStringLiteral("รหัสลูกค้า "), job.custNo.trimmed());
    // The customer's address rows appear only when there is a job, and a blank line is skipped.
    if (d.job)
        for (const auto& [name, text] :
             {std::pair{"customer.address", customerFirstLine(d.customer)},
              std::pair{"customer.address2", customerSecondLine(d.customer)}})
            if (!text.isEmpty())
                rows.text(QString::fromLatin1(name), text, RollSlip::font());
    rows.rule(QStringLiteral("rule.customer"));

    rows.text(QStringLiteral("details"), cap.details, RollSlip::font(true));
    // Each detail prints only when its trimmed value is not blank. The serial, size, condition and
    // appointment captions change with the category. The appointment goes through shownDate, so a
    // date made only of slashes is left out.
    for (const auto& [name, caption, value] :
         {std::tuple{"type", QStringLiteral("ประเภท"), job.type},
          std::tuple{"brand", QStringLiteral("ยี่ห้อ"), job.brand},
          std::tuple{"model", QStringLiteral("รุ่น"), job.model},
          std::tuple{"colour", QStringLiteral("สี"), job.color},
          std::tuple{"serial", cap.serial, job.serNo1}, std::tuple{"size", cap.size, job.serNo2},
          std::tuple{"place", QStringLiteral("สถานที่"), job.locate},
          std::tuple{"fault", QStringLiteral("อาการ"), job.damage},
          std::tuple{"condition", cap.condition, job.status},
          std::tuple{"appointment", cap.appointment, shownDate(job.evalDate)}})
        if (!value.trimmed().isEmpty())
            rows.field(QString::fromLatin1(name), caption + QLatin1Char(' '), value.trimmed());
    // The remark gets its own rule above it and appears only when REMARK1 is not blank.
    if (!d.settings.remark1.trimmed().isEmpty()) {
        rows.rule(QStringLiteral("rule.remark"));
        rows.text(QStringLiteral("remark"), d.settings.remark1.trimmed(), RollSlip::font());
    }
    // Both signature captions come from the category's captions.
    rows.signature(QStringLiteral("sign.0"), cap.customer);
    rows.signature(QStringLiteral("sign.1"), cap.staff);
    // The height is set after the last row, so a final y of 120 gives 122.
    band.height = rows.y() + 2;
    r.bands << band;
    return r;
}

Report giveBackRoll(const JobSlipData& d, double rollWidth) {
    const ServiceJob job = d.job.value_or(ServiceJob());
    const SlipSettings& st = d.settings;
    const bool vat = st.valueAddedTax;
    // A VAT slip takes its title from LINE3 and any other slip from LINE2; if that is blank, the
    // default title is used.
    const QString ownTitle = (vat ? st.line3 : st.line2).trimmed();
    const QString title = ownTitle.isEmpty() ? QStringLiteral("ใบคืนเครื่องซ่อม") : ownTitle;
    const auto [dateCaption, serialCaption] = returnCaptions(2, st.category);
    Report r = rollReport(title, d.number, rollWidth);
    ReportBand band{BandKind::Title, QStringLiteral("job"), 0};
    RollSlip::Rows rows(band, RollSlip::columnOf(rollWidth), 1);
    // vat is passed as taxInvoice, so the shop's tax ID and branch print only on VAT slips.
    shopRows(rows, d, vat);
    titleRows(rows, title, d.job ? job.servNo.trimmed() : QString(), dateCaption,
              shownDate(job.recvDate), rollWidth);

    // Titled as the tax invoice, the slip names the buyer's address and tax ID below the name.
    rows.field(QStringLiteral("customer.name"), QStringLiteral("ชื่อลูกค้า "), job.custName.trimmed());
    // The buyer's address, tax ID and branch print only on a VAT slip that has a job.
    if (vat && d.job) {
        const QString address = joined(
            {customerFirstLine(d.customer), customerSecondLine(d.customer)}, QStringLiteral("  "));
        if (!address.isEmpty())
            rows.text(QStringLiteral("customer.address"), address, RollSlip::font());
        // The tax ID and the place of business each on a row of its own, so that neither
        // breaks inside.
        if (!d.customer.taxId.trimmed().isEmpty())
            rows.text(QStringLiteral("customer.taxId"),
                      QStringLiteral("เลขประจำตัวผู้เสียภาษี ") + d.customer.taxId.trimmed(),
                      RollSlip::font());
        const QString branch = BranchText(d.customer.branch.trimmed());
        if (!branch.isEmpty())
            rows.text(QStringLiteral("customer.branch"), branch, RollSlip::font());
    }
    // The technician comes from technicianOf (the name, or the code when there is no name), and
    // the repair text comes from REM2.
    for (const auto& [name, caption, value] :
         {std::tuple{"type", QStringLiteral("ประเภท"), job.type.trimmed()},
          std::tuple{"brand", QStringLiteral("ยี่ห้อ"), job.brand.trimmed()},
          std::tuple{"model", QStringLiteral("รุ่น"), job.model.trimmed()},
          std::tuple{"serial", serialCaption, job.serNo1.trimmed()},
          std::tuple{"technician", QStringLiteral("ช่าง"), technicianOf(job)},
          std::tuple{"repair", QStringLiteral("การซ่อม"), job.rem2.trimmed()}})
        if (!value.isEmpty())
            rows.field(QString::fromLatin1(name), caption + QLatin1Char(' '), value);
    rows.rule(QStringLiteral("rule.head"));

    // Each line: quantity and description with its amount, then the unit price and discount.
    for (const ServiceLine& l : d.lines) {
        // A line with a blank description shows its code instead.
        rows.entry(QStringLiteral("line.description"),
                   QuantityText(l.qty) + QStringLiteral(" x ") +
                       (l.descrip.trimmed().isEmpty() ? l.sprNo.trimmed() : l.descrip.trimmed()),
                   QStringLiteral("line.amount"), l.sum.format(2));
        QString terms = QStringLiteral("   @ ") + l.unitPrice.format(2);
        if (!l.unit.trimmed().isEmpty())
            terms += QStringLiteral(" / ") + l.unit.trimmed();
        // The discount part is added only when the line's discount is not zero.
        if (l.disc != 0)
            terms += QStringLiteral("  ลด ") + QuantityText(l.disc) + QLatin1Char('%');
        rows.text(QStringLiteral("line.terms"), terms, RollSlip::font());
    }
    rows.rule(QStringLiteral("rule.lines"));

    // The totals print from d.charge as given and are not added up here from the lines.
    rows.amount(QStringLiteral("sum"), QStringLiteral("รวมเงิน"), d.charge.sum.format(2), false);
    rows.amount(QStringLiteral("discount"),
                QStringLiteral("ส่วนลด ") + VatRateText(job.discount) + QLatin1Char('%'),
                d.charge.discount.format(2), false);
    // The tax row appears only on a VAT slip; the total prints from d.charge.total either way.
    if (vat)
        rows.amount(QStringLiteral("tax"),
                    QStringLiteral("ภาษีมูลค่าเพิ่ม ") + VatRateText(job.tax) + QLatin1Char('%'),
                    d.charge.tax.format(2), false);
    rows.amount(QStringLiteral("total"), QStringLiteral("รวมเงินทั้งสิ้น"), d.charge.total.format(2),
                true);
    rows.text(QStringLiteral("words"), DocumentParts::amountInWords(d.charge.total),
              RollSlip::font(), CentreMiddle);
    // REMARK2 follows after one blank row and only when it is not blank.
    if (!st.remark2.trimmed().isEmpty()) {
        rows.skip(1);
        rows.text(QStringLiteral("remark"), st.remark2.trimmed(), RollSlip::font());
    }
    rows.signature(QStringLiteral("sign.0"), QStringLiteral("ผู้รับเครื่อง"));
    rows.signature(QStringLiteral("sign.1"), QStringLiteral("ผู้ส่งเครื่อง"));
    band.height = rows.y() + 2;
    r.bands << band;
    return r;
}

} // namespace ServiceSlips
