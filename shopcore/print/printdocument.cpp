/*
 * Derives two values the prints show: a document's kind digit, from INV_TYPE or else the number,
 * and the shop's heading name, which lists what is still missing when no name is set.
 */
#include "printdocument.h"

int PrintDocument::kind() const {
    QString digit = header.kind.trimmed();
    if (digit.isEmpty() && header.number.size() >= 5)
        digit = header.number.mid(4, 1);
    bool ok = false;
    const int k = digit.toInt(&ok);
    // Text that is not a number, or a digit outside 1 to 9 such as "0", gives 0.
    return ok && k >= 1 && k <= 9 ? k : 0;
}

QString ShopRecord::headingName() const {
    if (!name.trimmed().isEmpty())
        return name.trimmed();
    QStringList missing{QStringLiteral("ชื่อร้าน")};
    if (address1.trimmed().isEmpty() && address2.trimmed().isEmpty())
        missing << QStringLiteral("ที่อยู่");
    if (taxId.trimmed().isEmpty())
        missing << QStringLiteral("เลขผู้เสียภาษี");
    return QStringLiteral("ยังไม่ได้กำหนด ") + missing.join(QStringLiteral(" / ")) +
           QStringLiteral(" (ข้อมูลร้าน)");
}
