#pragma once

#include <QString>
#include <QStringList>

// The texts the rental counter shows.
namespace RentalText {

inline const QString MemberNotFound = QStringLiteral("ไม่พบรหัสนี้..");
inline const QString ItemNotFound = QStringLiteral("ไม่พบรหัสนี้... ");
inline const QString QuotaUsedUp = QStringLiteral("หมด โควต้ายืมสินค้านี้แล้ว ");
inline const QString NotEnoughStock = QStringLiteral("สินค้ามีจำนวนไม่พอ ...");
inline const QString SaveFailed =
    QStringLiteral("ไม่สามารถบันทึกข้อมูล ขณะนี้ได้ รายการพิมพ์ต้องยกเลิก อาจเกิดจาก User "
                   "อื่นกำลัง Lock ข้อมูล อยู่ ");
inline const QString DeleteQuestion = QStringLiteral("ต้องการลบข้อมูลนี้ ?");
// A quantity the counter will not rent: negative, zero, or not a whole number.
inline const QString BadQuantity =
    QStringLiteral("จำนวนต้องเป็นเลขจำนวนเต็ม ตั้งแต่ 1 ขึ้นไป ... ไม่ได้บันทึกรายการ");
// The finishing, the reprint page and the print button come with a later release.
inline const QString FinishNotReady =
    QStringLiteral("การจบรายการ ( ออกเลขที่ใบเช่า / ใบคืน และพิมพ์ ) ยังใช้ไม่ได้ในรุ่นนี้ "
                   "รายการที่บันทึกแล้วยังอยู่ในระบบ และจะแสดงอีกครั้งเมื่อใส่รหัสสมาชิกนี้");
inline const QString PrintNotReady = QStringLiteral("การพิมพ์ใบเช่า / ใบคืน ยังใช้ไม่ได้ในรุ่นนี้");

inline const QString FinishStart = QStringLiteral("จบการยืม");
inline const QString FinishRent = QStringLiteral("จบการเช่า");
inline const QString FinishReturn = QStringLiteral("จบการคืน");
inline const QString LabelRent = QStringLiteral("เช่า");
inline const QString LabelReturn = QStringLiteral("คืน");
inline const QString LabelReturned = QStringLiteral("คืนแล้ว");

inline const QStringList ItemHints = {
    QStringLiteral("ช่องรหัสรายการ"), QStringLiteral("ใส่รหัส แล้ว Enter หรือใช้เครื่องอ่านบาร์โค๊ด"),
    QStringLiteral("กด /  แก้ไขข้อมูล เช่นราคา , มัดจำในกรณีแถม หรือมีโปรโมชั่น"),
    QStringLiteral("กด - เพื่อยกเลิกรายการนั้น ๆ "),
    QStringLiteral("กด + เพื่อ บันทีก ,ยกเลิก ,พิมพ์ใบสำคัญ      ออกจากรายการ      ")};

inline const QString StatusLegend = QStringLiteral("2 คืนปกติ   3 คืนเกินกำหนด");

} // namespace RentalText
