/*
 * Text helpers that the service slips share. They add tags and join parts while skipping blanks,
 * choose the technician to show and the captions for each category, and build the customer's
 * address and tax lines. shownDate hides a stored date that holds nothing but slashes.
 */
#include "serviceslipparts.h"

#include "shopcore/print/documentparts.h"

namespace ServiceSlipParts {

QString tagged(const QString& tag, const QString& value) {
    // A blank value gives empty rather than the bare tag: tag " Tel. " with "123" gives " Tel.
    // 123".
    return value.trimmed().isEmpty() ? QString() : tag + value.trimmed();
}

// The technician by name; a job stored without one shows the code.
QString technicianOf(const ServiceJob& job) {
    return job.makerName.trimmed().isEmpty() ? job.makerNo.trimmed() : job.makerName.trimmed();
}

// Parts joined with a separator, the blank ones left out.
QString joined(const QStringList& parts, const QString& separator) {
    // Each kept part is trimmed, so {" a ", "", "b"} joined with "  " gives "a  b".
    QStringList kept;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            kept << p.trimmed();
    return kept.join(separator);
}

ReceiptCaptions receiptCaptions(QChar category) {
    // The eight captions fill ReceiptCaptions in order. '0' and '1' each have their own set, and
    // any other category gets the last set.
    if (category == QLatin1Char('0'))
        return {QStringLiteral("เลขทะเบียน"),
                QStringLiteral("พนักงานรับรถ"),
                QStringLiteral("สภาพ / อุปกรณ์อื่น ๆ"),
                QStringLiteral("ชื่อผู้ส่งซ่อม"),
                QStringLiteral("รายละเอียดสินค้าที่นำมาซ่อม"),
                QStringLiteral("วันนัดรับ"),
                QStringLiteral("เลขไมล์"),
                QStringLiteral(" ตัดส่วนนี้ติดไว้กับรถ")};
    if (category == QLatin1Char('1'))
        return {QStringLiteral("หมายเลข"),
                QStringLiteral("พนักงานรับแจ้ง"),
                QStringLiteral("เงื่อนไขในการเข้าซ่อม"),
                QStringLiteral("ชื่อผู้สั่งซ่อม"),
                QStringLiteral("รายละเอียดสินค้าที่แจ้งซ่อม"),
                QStringLiteral("วันนัด"),
                QStringLiteral("ขนาด/BTU"),
                QStringLiteral("ตัดส่วนนี้ติดไว้กับเครื่อง")};
    return {QStringLiteral("หมายเลข"),
            QStringLiteral("พนักงานรับเครื่อง"),
            QStringLiteral("สภาพ / อุปกรณ์อื่น ๆ"),
            QStringLiteral("ชื่อผู้ส่งซ่อม"),
            QStringLiteral("รายละเอียดสินค้าที่นำมาซ่อม"),
            QStringLiteral("วันนัดรับ"),
            QStringLiteral("ขนาด"),
            QStringLiteral("ตัดส่วนนี้ติดไว้กับเครื่อง")};
}

QString shownDate(const QString& stored) {
    // A date made only of slashes and spaces, such as "  /  /    ", gives empty; any other date is
    // returned untrimmed, as stored.
    return QString(stored).remove(QLatin1Char('/')).trimmed().isEmpty() ? QString() : stored;
}

QString customerFirstLine(const CustomerRecord& c) {
    return joined({c.address1, c.address2}, QStringLiteral("  "));
}

// The buyer's tax ID and place of business, as a tax invoice prints them; empty when the
// register has neither.
QString customerTaxLine(const CustomerRecord& c) {
    // Only the trimmed tax ID and branch are copied; buyerTaxLine builds the text from them.
    PartyRecord p;
    p.taxId = c.taxId.trimmed();
    p.branch = c.branch.trimmed();
    return DocumentParts::buyerTaxLine(p);
}

QString customerSecondLine(const CustomerRecord& c) {
    // The province and zip are joined with one space, then " Tel. " and the phone are added when
    // the phone is not blank. The result is trimmed, so a blank province, zip "10200" and tel
    // "123" give "10200 Tel. 123".
    return (joined({c.province, c.zip}, QStringLiteral(" ")) +
            tagged(QStringLiteral(" Tel. "), c.tel))
        .trimmed();
}

// The return slip's date and serial captions of layouts 2 to 4.
QPair<QString, QString> returnCaptions(int layout, QChar category) {
    // Layout 2's date caption depends only on whether the category is '1', and its serial caption
    // has three cases. The other layouts use a plain date caption and set apart only category '0'.
    if (layout == 2) {
        const QString date =
            category == QLatin1Char('1') ? QStringLiteral("วันที่ส่งมอบ") : QStringLiteral("วันที่ส่งคืน");
        const QString serial = category == QLatin1Char('0') ? QStringLiteral("เลขทะเบียน")
                               : category == QLatin1Char('1') ? QStringLiteral("หมายเลข")
                                                              : QStringLiteral("เลขเครื่อง/SN:");
        return {date, serial};
    }
    return {QStringLiteral("วันที่"),
            category == QLatin1Char('0') ? QStringLiteral("เลขทะเบียน") : QStringLiteral("หมายเลข")};
}

} // namespace ServiceSlipParts
