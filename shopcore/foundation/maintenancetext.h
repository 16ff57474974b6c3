/*
 * Holds every caption and message of the database tools and the data-cut window as inline
 * constants, plus `onScreen`, which converts their carriage returns into line feeds before
 * display. Texts written with \r, such as PackDone, ReindexDone and CutDone, must pass through
 * `onScreen` before they reach a message box; otherwise they show on one line. HelpText is already
 * written with \n. The %1 in PackFailed and ReindexFailed is filled in by the caller with
 * QString::arg.
 */
#pragma once

#include <QString>

// The captions and messages of the database tools and the cut-data window.
namespace MaintenanceText {
// The texts keep the carriage returns they were written with; a message box breaks the line
// only at a line feed.
inline QString onScreen(QString text) {
    // Takes the text by value so it can replace in place and return the copy; every \r becomes \n,
    // so "\r\r" gives an empty line.
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
// The leading spaces and those inside the other texts are kept as written; they position the text
// in its caption or box.
inline const QString ToolsTitle = QStringLiteral("  Teskel DATA Tools  ver. 1.1");
inline const QString ToolsLabel1 = QStringLiteral("กรณีที่ฐานข้อมูลมีขนาดใหญ่ผิดปกติ หรือหลังจากการตัดข้อมูล");
inline const QString ToolsLabel2 = QStringLiteral("ต้องทำการ Pack  เพื่อลดขนาด ลง");
inline const QString ToolsLabel3 = QStringLiteral("กรณีที่ไฟตก หรือไฟดับ หรือไม่สามารถปิดโปรแกรมได้ตามปกติ");
inline const QString ToolsLabel4 = QStringLiteral("ต้องทำการ Reindex เพื่อจัดระเบียบฐานข้อมูลใหม่");
inline const QString ToolsLabel5 =
    QStringLiteral("การใช้งาน ควรทำหลังจากเปิดเครื่องคอม ฯ ทันที ก่อนที่จะเรียกใช้โปรแกรม อื่น ๆ ");
// The & marks the keyboard mnemonic of the button, as in Quit and CutQuit.
inline const QString Pack = QStringLiteral("&Pack");
inline const QString Reindex = QStringLiteral("&Reindex");
inline const QString Quit = QStringLiteral("เ&ลิก");
// Contains \r\r, so it shows on one line unless passed through onScreen first.
inline const QString PackDone =
    QStringLiteral("         จบการทำงาน ... Pack Data      \r\r                   Kalvoro.");
inline const QString ReindexDone =
    QStringLiteral("         จบการทำงาน ... Reindex     \r\r                 Kalvoro.");
inline const QString EmptyPurchases = QStringLiteral("ลบรายการว่าง <ซื้อ> ");
inline const QString EmptySales = QStringLiteral("ลบรายการว่าง <ขาย> ");
inline const QString EmptyRepairs = QStringLiteral("ลบรายการว่าง <ซ่อม>  ");
// Shown after one of the Empty texts and its count, so it starts with spaces.
inline const QString Records = QStringLiteral("  รายการ ...");
inline const QString ToolsBusy =
    QStringLiteral("มีเครื่องอื่นกำลังใช้ฐานข้อมูลอยู่ ... ยัง Pack / Reindex / ตัดข้อมูล ไม่ได้ตอนนี้ "
                   "ให้ทุกเครื่องเลิกใช้งานก่อน แล้วเริ่มใหม่อีกครั้ง");
// Its %1 must be filled in with arg before display, or the placeholder shows literally.
inline const QString PackFailed =
    QStringLiteral("Pack ตาราง %1 ไม่สำเร็จ งานหยุดที่ตารางนี้ อาจมีเครื่องอื่นใช้ตารางอยู่ หรือพื้นที่ดิสก์ไม่พอ");
// Like PackFailed, it takes the name of the failed item through %1.
inline const QString ReindexFailed =
    QStringLiteral("Reindex ตาราง %1 ไม่สำเร็จ งานหยุดที่ตารางนี้ อาจมีเครื่องอื่นใช้ตารางอยู่ หรือข้อมูลเสียหาย");
inline const QString EmptyFailed = QStringLiteral("ลบรายการว่างไม่สำเร็จ อาจมีเครื่องอื่นใช้ข้อมูลอยู่");
inline const QString OpenFailed =
    QStringLiteral("เปิดฐานข้อมูลไม่ได้ ตรวจดูว่าเครื่องแม่ข่ายเปิดอยู่ และชื่อฐานข้อมูลถูกต้อง");

inline const QString CutTitle = QStringLiteral("การตัดข้อมูลออก ");
inline const QString CutStep1 = QStringLiteral("ขั้นที่  1. เลือกหมวดนำหน้าใบสำคัญ");
inline const QString CutStep2 = QStringLiteral("ขั้นที่ 2. เตรียมการลบข้อมูล");
inline const QString CutStep3 = QStringLiteral("ขั้นที่ 3.ลบข้อมูล");
inline const QString CutWarning =
    QStringLiteral("   ต้องทำ Backup ฐานข้อมูลก่อน .. เมื่อตัดแล้ว จะไม่สามารถนำข้อมูลคืนมาได้อีก");
inline const QString PrefixColumn = QStringLiteral("หมวดนำหน้า");
inline const QString ChosenPrefix = QStringLiteral("หมวดนำหน้าที่ต้องการลบข้อมูล");
inline const QString Prepare = QStringLiteral("เตรียมการตัด");
inline const QString ReallyCut = QStringLiteral("ตัดข้อมูลจริง ๆ");
inline const QString CutQuit = QStringLiteral("เลิก");
inline const QString NumberColumn = QStringLiteral("รหัส");
inline const QString HowTo = QStringLiteral("วิธีใช้งาน");
inline const QString HelpClose = QStringLiteral("ปิด");
// Already uses \n, so onScreen leaves it as it is; the quoted button names must stay the same as
// Prepare and ReallyCut.
inline const QString HelpText =
    QStringLiteral("เมื่อใช้งานไปนาน ๆ ข้อมูลจะมีมากขึ้น ทำให้การทำงานช้าลง จึงต้องตัดข้อมูลบางส่วนออก\n"
                   "ก่อนใช้งานทุกครั้ง ต้องทำ Backup ฐานข้อมูลก่อนเสมอ (ปุ่ม \"สำรองข้อมูล\")\n\n"
                   "1. เลือกหมวดนำหน้าใบสำคัญที่ต้องการลบ\n"
                   "2. กด \"เตรียมการตัด\" แล้วตรวจดูรายการที่จะถูกลบ\n"
                   "3. กด \"ตัดข้อมูลจริง ๆ\" แล้วไปทำ Pack ที่ เมนูรายการ / จัดการฐานข้อมูล");
// Mixes \r into the text, so it goes through onScreen like PackDone.
inline const QString CutDone =
    QStringLiteral("หลังจากตัดข้อมูลแล้ว ต้องทำการ Pack ข้อมูลด้วย\rไปที่ เมนูรายการ / จัดการฐานข้อมูล .. ");
inline const QString CutFailed =
    QStringLiteral("ตัดข้อมูลไม่สำเร็จ ข้อมูลทุกใบยังอยู่ครบเหมือนเดิม อาจมีเครื่องอื่นใช้ข้อมูลอยู่");
inline const QString ReadFailed =
    QStringLiteral("อ่านข้อมูลไม่ได้ อาจมีเครื่องอื่นใช้ข้อมูลอยู่ หรือติดต่อฐานข้อมูลไม่ได้");
} // namespace MaintenanceText
