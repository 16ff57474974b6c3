/*
 * Builds the text pieces and figures that the document layouts share: the shop and party lines,
 * the dashed document number, the amount in words, the titles chosen by kind, variant or payment,
 * and the totals recomputed from the lines. The text helpers trim their inputs. A tagged part
 * whose value is blank is dropped, so a missing field leaves no stray caption. totals() is the one
 * calculation. It sums the line prices, picks the discount, decides whether tax applies and
 * whether the prices include it, then hands the arithmetic to the shared figure functions.
 */
#include "documentparts.h"

#include "shopcore/foundation/documentfigures.h"
#include "shopcore/foundation/taxinvoicerules.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/vatrate.h"

namespace {

// Each part keeps its trailing blank even when it is empty, so an empty field still adds one space
// to the address.
QString withBlank(const QString& value) {
    return value.trimmed() + QLatin1Char(' ');
}

// An empty or all-blank value gives an empty string, not a bare tag. The value is trimmed and the
// tag is kept as written.
QString tagged(const QString& tag, const QString& value) {
    return value.trimmed().isEmpty() ? QString() : tag + value.trimmed();
}

} // namespace

namespace DocumentParts {

ShopLines shopLines(const ShopRecord& shop) {
    ShopLines out;
    out.name = shop.name.trimmed();
    out.address = withBlank(shop.address1) + withBlank(shop.address2) + withBlank(shop.province) +
                  withBlank(shop.zip);
    out.contact = tagged(QStringLiteral(" Tel. "), shop.tel) +
                  tagged(QStringLiteral(" Fax. "), shop.fax) +
                  tagged(QStringLiteral(" Email : "), shop.email);
    out.taxId = tagged(QStringLiteral("เลขประจำตัวผู้เสียภาษี  "), shop.taxId);
    return out;
}

PartyLines partyLines(const PartyRecord& party) {
    PartyLines out;
    out.first = party.address1.trimmed() + tagged(QStringLiteral(" "), party.address2);
    out.second =
        tagged(QStringLiteral(" "), party.province) + tagged(QStringLiteral(" "), party.zip) +
        tagged(QStringLiteral(" Tel. "), party.tel) + tagged(QStringLiteral(" Fax. "), party.fax);
    return out;
}

QString printedNumber(const QString& number) {
    const QString n = number.trimmed();
    // Numbers shorter than six characters print unchanged. Otherwise the first four characters,
    // the fifth and the rest are joined by dashes: SALE1000001 gives SALE-1-000001.
    if (n.size() < 6)
        return n;
    return n.left(4) + QLatin1Char('-') + n.mid(4, 1) + QLatin1Char('-') + n.mid(5);
}

QString amountInWords(const Money& total) {
    return QLatin1Char('<') + BahtText(total.plain(2)) + QLatin1Char('>');
}

bool printsTax(int kind) {
    return kind == 2 || kind == 4;
}

Totals totals(const PrintDocument& document, DiscountRule rule) {
    Totals t;
    QList<Money> amounts;
    for (const PrintLine& line : document.lines)
        amounts << line.price;
    // Worked out from the figures as they print, each to the satang, as the document was saved;
    // an older document stored with four decimals adds up on paper all the same.
    const Money sum = PrintedSum(amounts);
    // A party percent above zero wins under either rule. Under PartyPercent with no percent, the
    // discount stays default-constructed.
    const double percent = document.header.partyDiscount;
    Money discount;
    if (percent > 0)
        discount = PercentDiscount(sum, percent);
    else if (rule == DiscountRule::CashDiscount)
        discount = document.header.discount;
    // A purchase under VAT is stored with a zero TAX_RATE but carries its tax in the amount
    // due, so the print adds it as well.
    t.taxed = document.header.taxRate > 0 || document.kind() == 4;
    // A sale keeps the rate it was stored with; a purchase (stored 0) takes its date's.
    if (t.taxed)
        t.rate = document.header.taxRate > 0 ? document.header.taxRate : document.header.vatRate;
    // vatIncluded counts only on a taxed document; an untaxed one always goes through FiguresOf.
    t.taxInside = t.taxed && document.header.vatIncluded;
    const DocumentFigures f = t.taxInside ? FiguresVatInside(sum, discount, t.rate)
                                          : FiguresOf(sum, discount, t.rate, true);
    // Totals takes the helper's figures, not the sum and discount worked out above.
    t.gross = f.sum;
    t.discount = f.discount;
    t.afterDiscount = f.afterDiscount;
    t.tax = f.tax;
    t.total = f.total;
    return t;
}

QString rateText(double rate) {
    return VatRateText(rate);
}

bool isTaxInvoice(int kind) {
    return kind == 2;
}

namespace {
// The parts are joined with two blanks only when both are non-empty. Either part alone passes
// through as it is.
QString joined(const QString& first, const QString& second) {
    if (first.isEmpty())
        return second;
    return second.isEmpty() ? first : first + QStringLiteral("  ") + second;
}
} // namespace

QString sellerTaxLine(const ShopRecord& shop) {
    return joined(tagged(QStringLiteral("เลขประจำตัวผู้เสียภาษี  "), shop.taxId),
                  BranchText(shop.branch));
}

QString buyerTaxLine(const PartyRecord& party) {
    return joined(tagged(QStringLiteral("เลขประจำตัวผู้เสียภาษี "), party.taxId),
                  BranchText(party.branch));
}

// A count of 0 or 1 prints the original word; only counts above 1 print as a copy.
QString copyWord(int printCount) {
    return printCount > 1 ? QStringLiteral("สำเนาใบกำกับภาษี") : QStringLiteral("ต้นฉบับ");
}

Titles entryTitles(int kind, PrintVariant variant) {
    Titles t;
    // Kinds 3, 4 and 5 all print the order titles, and kind 6 the quotation titles, whatever the
    // variant. Neither sets any flag.
    if (kind == 3 || kind == 4 || kind == 5) {
        t.thai = QStringLiteral("ใบสั่งซื้อ");
        t.english = QStringLiteral("ORDER");
        return t;
    }
    if (kind == 6) {
        t.thai = QStringLiteral("ใบเสนอราคา");
        t.english = QStringLiteral("Quotation");
        return t;
    }
    switch (variant) {
    case PrintVariant::DocumentSet:
        // The document set leaves both titles empty; the flag alone tells the form what to print.
        t.documentSet = true;
        break;
    case PrintVariant::DeliveryOrInvoice:
        t.thai = kind == 2 ? QStringLiteral("ใบส่งสินค้า/ใบกำกับภาษี") : QStringLiteral("ใบส่งของ");
        t.english = kind == 2 ? QStringLiteral("TAX INVOICE") : QStringLiteral("DELIVERY ORDER");
        break;
    case PrintVariant::Receipt:
        t.thai =
            kind == 2 ? QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี") : QStringLiteral("ใบเสร็จรับเงิน");
        t.english = kind == 2 ? QStringLiteral("RECEIPT/TAX INVOICE") : QStringLiteral("RECEIPT");
        t.paymentBlock = true;
        t.receiverOfMoney = true;
        break;
    }
    return t;
}

// Only kind 2 has its own titles. For every other kind, cash chooses between the receipt and the
// delivery order, and receiverOfMoney follows cash for every kind. paymentBlock is never set here.
Titles posTitles(int kind, bool cash) {
    Titles t;
    if (kind == 2) {
        t.thai =
            cash ? QStringLiteral("ใบเสร็จรับเงิน / ใบกำกับภาษี") : QStringLiteral("ใบส่งสินค้าชั่วคราว");
        t.english =
            cash ? QStringLiteral("RECEIPT/TAX INVOICE") : QStringLiteral("TEMP DELIVERY ORDER");
    } else {
        t.thai = cash ? QStringLiteral("ใบเสร็จรับเงิน") : QStringLiteral("ใบส่งสินค้า");
        t.english = cash ? QStringLiteral("RECIEPT") : QStringLiteral("DELIVERY ORDER");
    }
    t.receiverOfMoney = cash;
    return t;
}

Titles noteTitles(int kind) {
    Titles t;
    switch (kind) {
    case 7:
        t.thai = QStringLiteral("ใบลดหนี้");
        t.english = QStringLiteral("CREDIT NOTE");
        break;
    case 8:
        t.thai = QStringLiteral("ใบเพิ่มหนี้");
        t.english = QStringLiteral("DEBIT NOTE");
        break;
    // Any kind other than 7 and 8, not only 9, prints as the refund receipt.
    default:
        t.thai = QStringLiteral("ใบรับคืนสินค้า / ใบคืนเงิน");
        t.english = QStringLiteral("REFUND RECEIPT");
        break;
    }
    return t;
}

// The refund receipt and every other kind give false.
bool isTaxNote(int kind) {
    return kind == 7 || kind == 8;
}

QString noteCopyWord(int printCount) {
    return printCount > 1 ? QStringLiteral("สำเนา") : QStringLiteral("ต้นฉบับ");
}

} // namespace DocumentParts
