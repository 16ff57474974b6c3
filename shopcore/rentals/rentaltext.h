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
// Days late on a return: whole, not negative, and no more than a hundred years.
inline constexpr int MostDaysLate = 36500;
inline const QString BadDaysLate =
    QStringLiteral("จำนวนวันที่เกินกำหนดต้องเป็นเลขจำนวนเต็ม ตั้งแต่ 0 ถึง 36,500 ... ไม่ได้บันทึกรายการ");
inline const QString NegativeFine = QStringLiteral("ค่าปรับต้องไม่ติดลบ ... ไม่ได้บันทึกรายการ");
// Finishing a customer's work.
inline const QString SaveQuestion = QStringLiteral("ต้องการเก็บข้อมูลนี้ เข้าระบบหรือไม่");
// The captions of the finish and print boxes.
inline const QString SaveCaption = QStringLiteral("บันทึก");
inline const QString PrintCaption = QStringLiteral("พิมพ์");
inline const QString TryAgain = QStringLiteral("ลองใหม่อีกครั้ง ...");
inline const QString PrintRentQuestion = QStringLiteral("ต้องการพิมพ์ ใบเช่า... หรือไม่");
inline const QString PrintReturnQuestion = QStringLiteral("ต้องการพิมพ์ ใบคืน... หรือไม่");
// The lines on screen were deleted or finished at another station before this finish.
inline const QString LinesChanged =
    QStringLiteral("รายการเช่าของลูกค้านี้ถูกแก้ไขจากเครื่องอื่น ระหว่างรอจบการเช่า ... "
                   "ยังไม่ได้ออกเลขที่ใบเช่า ตรวจดูรายการบนจอ แล้วจบการเช่าอีกครั้ง");
// The reprint page's row, or the print button, names no document to print.
inline const QString NoRentSlip =
    QStringLiteral("ยังไม่มีใบเช่าให้พิมพ์ ... จบการเช่า หรือเลือกใบเช่าจากหน้า ฉุกเฉิน ก่อน");
inline const QString NoReturnSlip =
    QStringLiteral("รายการนี้ยังไม่มีใบคืน ... ยังไม่ได้คืน หรือยังไม่ได้จบการคืน");
inline const QString DrawerOpened = QStringLiteral("เปิดลิ้นชักเก็บเงินแล้ว");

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
