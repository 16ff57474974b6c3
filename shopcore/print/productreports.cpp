/*
 * Builds two product reports through listReport. Each turns product rows into maps keyed by the
 * column fields and values each row as cost times quantity in Money arithmetic. The values are
 * summed into one total printed under the value column. The search report takes its price caption
 * from the caller and masks amounts with NumberMask; the product list has fixed captions, a "0.00"
 * mask, and values the stored balance rather than the stock on hand.
 */
#include "productreports.h"

#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/print/listreport.h"

namespace {

// The code column's mask, shared by both reports.
const QString CodeMask = QStringLiteral("#-######-######");

// Quantities go into the rows as formatted text rather than numbers, so their columns carry no
// mask.
QString quantity(double value) {
    return QuantityText(value);
}

} // namespace

Report productSearchReport(const QList<ProductSearchRow>& rows, const QString& title,
                           const QString& priceCaption) {
    const QString& amount = NumberMask;
    // A column with a key reads that key from each row map built below; the first column has none.
    const QList<ListColumn> columns{
        {QStringLiteral("ที่"), {}, {}, 10, CentreMiddle},
        {QStringLiteral("รหัสสินค้า"), QStringLiteral("code"), CodeMask, 33},
        {QStringLiteral("ชื่อสินค้า"), QStringLiteral("name"), {}, 58},
        {QStringLiteral("คงเหลือ"), QStringLiteral("onHand"), {}, 17, RightMiddle},
        {QStringLiteral("ราคาทุน"), QStringLiteral("cost"), amount, 22, RightMiddle},
        {QStringLiteral("มูลค่า"), QStringLiteral("value"), amount, 25, RightMiddle},
        {priceCaption, QStringLiteral("price"), amount, 22, RightMiddle},
    };
    QList<QVariantMap> data;
    Money total;
    for (const ProductSearchRow& r : rows) {
        // For example, cost 12.50 with 4 on hand gives a value of 50.00, which is added to the
        // total.
        const Money value = r.cost * Money::fromDouble(r.onHand);
        total += value;
        data << QVariantMap{{QStringLiteral("code"), r.code.trimmed()},
                            {QStringLiteral("name"), r.name.trimmed()},
                            {QStringLiteral("onHand"), quantity(r.onHand)},
                            {QStringLiteral("cost"), QVariant::fromValue(r.cost)},
                            {QStringLiteral("value"), QVariant::fromValue(value)},
                            {QStringLiteral("price"), QVariant::fromValue(r.price)}};
    }
    // The footer puts the caption and the total under the value column.
    return listReport(title, columns, data,
                      {{QStringLiteral("รวม"), total.format(2), QStringLiteral("value")}});
}

Report productListReport(const QList<ProductListRow>& rows) {
    // A fixed two-decimal mask, where the search report uses NumberMask.
    const QString amount = QStringLiteral("0.00");
    const QList<ListColumn> columns{
        {QStringLiteral("ที่"), {}, {}, 10, CentreMiddle},
        {QStringLiteral("รหัสสินค้า"), QStringLiteral("code"), CodeMask, 33},
        {QStringLiteral("ชื่อสินค้า"), QStringLiteral("name"), {}, 55},
        {QStringLiteral("ราคาทุน"), QStringLiteral("cost"), amount, 22, RightMiddle},
        {QStringLiteral("ราคาขาย"), QStringLiteral("price"), amount, 22, RightMiddle},
        {QStringLiteral("จำนวนคงเหลือ"), QStringLiteral("balance"), {}, 20, RightMiddle},
        {QStringLiteral("มูลค่าทุน"), QStringLiteral("value"), amount, 25, RightMiddle},
    };
    QList<QVariantMap> data;
    Money total;
    for (const ProductListRow& r : rows) {
        const Money value = r.cost * Money::fromDouble(r.storedBalance);
        total += value;
        data << QVariantMap{{QStringLiteral("code"), r.code.trimmed()},
                            {QStringLiteral("name"), r.name.trimmed()},
                            {QStringLiteral("cost"), QVariant::fromValue(r.cost)},
                            {QStringLiteral("price"), QVariant::fromValue(r.price)},
                            {QStringLiteral("balance"), quantity(r.storedBalance)},
                            {QStringLiteral("value"), QVariant::fromValue(value)}};
    }
    // The footer total uses format(2, false), where the search report uses format(2).
    Report report = listReport(
        QStringLiteral("รายงานสินค้า"), columns, data,
        {{QStringLiteral("รวมราคาทุน"), total.format(2, false), QStringLiteral("value")}});
    return report;
}
