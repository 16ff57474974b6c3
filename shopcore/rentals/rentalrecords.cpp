/*
 * Converts between database rows, held as QVariantMaps keyed by upper-case column names, and the
 * rental records. The fromRow functions read settings, items and lines, and RentalLine::values
 * writes a line back under the same keys. Nullable columns are read into std::optional or an
 * invalid QDate and written back as typed null QVariants. A missing value therefore returns to the
 * database as NULL rather than as zero or a default date.
 */
#include "rentalrecords.h"

#include "shopcore/foundation/sql.h"

namespace {

QDate dateOf(const QVariantMap& row, const char* field) {
    return ::dateOf(row.value(QString::fromLatin1(field)));
}

std::optional<double> optionalNumber(const QVariantMap& row, const char* field) {
    const QVariant v = row.value(QString::fromLatin1(field));
    // A NULL column and an absent key both give nullopt, so a stored 0 stays distinct from no
    // value.
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

QVariant nullable(const QDate& d) {
    // The null is typed as QDate so that binding it still carries the column's date type.
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

// Money is written as a double because the column holds a plain number; other types pass through
// unchanged.
template <class T> QVariant nullableNumber(const std::optional<T>& v) {
    if (!v)
        return QVariant(QMetaType(QMetaType::Double));
    if constexpr (std::is_same_v<T, Money>)
        return v->toDouble();
    else
        return *v;
}

} // namespace

RentalSettings RentalSettings::fromRow(const QVariantMap& row) {
    RentalSettings s;
    s.prefix1 = textOf(row, "PREFIX1");
    s.prefix2 = textOf(row, "PREFIX2");
    s.business = textOf(row, "BUSINESS");
    s.busiName = textOf(row, "BUSI_NAME");
    s.view1 = textOf(row, "VIEW1");
    s.line3 = textOf(row, "LINE3");
    s.line4 = textOf(row, "LINE4");
    s.line9 = textOf(row, "LINE9");
    // Trimming first lets a padded value such as " 3 " read as 3. Text that is not a number reads
    // as 0.
    s.comPort = textOf(row, "COM_PORT").trimmed().toInt();
    return s;
}

RentalItem RentalItem::fromRow(const QVariantMap& row) {
    RentalItem i;
    i.code = textOf(row, "PRO_NO");
    i.name = textOf(row, "PRO_NAME");
    i.rentPrice = amountOf(row, "PRO_RPRICE");
    i.deposit = amountOf(row, "EARN");
    i.fine = row.value(QStringLiteral("FINE")).toDouble();
    return i;
}

Money RentalLine::sumPrice() const {
    // The quantity is a double turned into Money before multiplying, so a price of 25.00 with qty
    // 2 gives 50.00.
    return price * Money::fromDouble(qty);
}

QString RentalLine::kindName() const {
    // Only the first character of vMedia decides the kind. An empty vMedia becomes 0, which
    // matches no case, so it gives an empty name just as an unknown code does.
    switch (vMedia.isEmpty() ? char16_t(0) : vMedia.at(0).unicode()) {
    case '1':
        return QStringLiteral("VDO");
    case '2':
        return QStringLiteral("VCD");
    case '3':
        return QStringLiteral("DVD");
    case '4':
        return QStringLiteral("หนังสือ");
    case '5':
        return QStringLiteral("อื่น ๆ");
    }
    return {};
}

RentalLine RentalLine::fromRow(const QVariantMap& row) {
    RentalLine l;
    l.id = row.value(QStringLiteral("AUTO")).toLongLong();
    l.vBill = textOf(row, "V_BILL");
    l.vCode = textOf(row, "V_CODE");
    l.vMedia = textOf(row, "V_MEDIA");
    l.rBill = textOf(row, "R_BILL");
    l.vName = textOf(row, "V_NAME");
    l.mCode = textOf(row, "M_CODE");
    l.dBorrow = dateOf(row, "D_BORROW");
    l.dLimit = dateOf(row, "D_LIMIT");
    l.dReturn = dateOf(row, "D_RETURN");
    l.qty = row.value(QStringLiteral("QTY")).toDouble();
    l.price = amountOf(row, "PRICE");
    l.fineC = optionalNumber(row, "FINE_C");
    // fineBath is set only when FINE_BATH is not NULL, so otherwise it keeps its default.
    if (const auto fine = optionalNumber(row, "FINE_BATH"))
        l.fineBath = Money::fromDouble(*fine);
    l.earn = amountOf(row, "EARN");
    l.stkPost = row.value(QStringLiteral("STK_POST")).toDouble();
    l.stkRet = optionalNumber(row, "STK_RET");
    l.fEnd = textOf(row, "F_END");
    l.fOk = textOf(row, "F_OK");
    l.vatRate = optionalNumber(row, "VAT_RATE");
    return l;
}

// AUTO is left out, so a line's id is never written through these values. Every other key matches
// the name fromRow reads.
QVariantMap RentalLine::values() const {
    return {{QStringLiteral("V_BILL"), vBill},
            {QStringLiteral("V_CODE"), vCode},
            {QStringLiteral("V_MEDIA"), vMedia},
            {QStringLiteral("R_BILL"), rBill},
            {QStringLiteral("V_NAME"), vName},
            {QStringLiteral("M_CODE"), mCode},
            {QStringLiteral("D_BORROW"), nullable(dBorrow)},
            {QStringLiteral("D_LIMIT"), nullable(dLimit)},
            {QStringLiteral("D_RETURN"), nullable(dReturn)},
            {QStringLiteral("QTY"), qty},
            {QStringLiteral("PRICE"), price.toDouble()},
            {QStringLiteral("FINE_C"), nullableNumber(fineC)},
            {QStringLiteral("FINE_BATH"), nullableNumber(fineBath)},
            {QStringLiteral("EARN"), earn.toDouble()},
            {QStringLiteral("STK_POST"), stkPost},
            {QStringLiteral("STK_RET"), nullableNumber(stkRet)},
            {QStringLiteral("F_END"), fEnd},
            {QStringLiteral("F_OK"), fOk},
            {QStringLiteral("VAT_RATE"), nullableNumber(vatRate)}};
}
