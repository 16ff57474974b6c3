/*
 * Holds the Thai texts shown when taking and restoring backups, as inline constants, so every file
 * that includes the header shares one object of each. Texts with %1 or %2 are filled in order with
 * QString::arg. Failure sentences are put above the engine's own message by the callers, each
 * followed by a blank line: the SQLite copy and restore pair Failed, RestoreFailed, CannotRead and
 * Damaged this way.
 */
#pragma once

#include <QString>

// The messages of taking and restoring backups.
namespace BackupText {
inline const QString BackupButton = QStringLiteral("สำรองข้อมูล");
inline const QString RestoreButton = QStringLiteral("นำข้อมูลสำรองกลับ");
inline const QString ChooseFolder = QStringLiteral("เลือกโฟลเดอร์ที่จะเก็บข้อมูลสำรอง");
inline const QString ChooseFile = QStringLiteral("เลือกไฟล์ข้อมูลสำรอง");
// A Qt file-dialog filter in which ";;" separates the choices: the first shows only names ending
// in .tekvo-backup, and the second shows every file.
inline const QString FileFilter = QStringLiteral("ข้อมูลสำรอง (*.tekvo-backup);;ทุกไฟล์ (*)");
inline const QString Done = QStringLiteral("สำรองข้อมูลเรียบร้อยแล้ว\nเก็บไว้ที่ไฟล์ %1");
// Takes two arguments, the backup file first and the second value after it.
inline const QString AskRestore =
    QStringLiteral("นำข้อมูลสำรองจากไฟล์ %1\n(สำรองไว้เมื่อ %2)\nกลับมาแทนข้อมูลทั้งหมดที่มีอยู่ตอนนี้ ใช่หรือไม่ ?\n"
                   "ข้อมูลที่บันทึกหลังจากนั้นจะหายไป");
inline const QString Restored = QStringLiteral("นำข้อมูลสำรองกลับเรียบร้อยแล้ว");
// BackupSqlite::copyStore shows this above the SQLite error text when the copy cannot start or
// does not finish.
inline const QString Failed = QStringLiteral("สำรองข้อมูลไม่สำเร็จ อาจเป็นเพราะโฟลเดอร์เขียนไม่ได้ ดิสก์เต็ม "
                                             "หรือติดต่อฐานข้อมูลไม่ได้ ข้อมูลในฐานข้อมูลไม่มีการเปลี่ยนแปลง");
inline const QString RestoreFailed =
    QStringLiteral("นำข้อมูลสำรองกลับไม่สำเร็จ ข้อมูลในฐานข้อมูลยังเหมือนเดิมทุกอย่าง");
inline const QString NotABackup = QStringLiteral("ไฟล์ %1 ไม่ใช่ไฟล์ข้อมูลสำรองของโปรแกรมชุดนี้");
// %1 is the backup file; restoreStore puts the failed integrity_check verdict below it.
inline const QString Damaged =
    QStringLiteral("ไฟล์ข้อมูลสำรอง %1 เสียหาย (ขนาดหรือเนื้อข้อมูลไม่ตรงกับที่บันทึกไว้) นำกลับไม่ได้");
inline const QString Newer =
    QStringLiteral("ไฟล์ข้อมูลสำรองนี้เป็นฐานข้อมูลรุ่น %1 ใหม่กว่าโปรแกรมนี้ (รุ่น %2) ต้องปรับรุ่นโปรแกรมก่อน");
inline const QString OtherEngine =
    QStringLiteral("ไฟล์ข้อมูลสำรองนี้เป็นของฐานข้อมูลแบบ %1 แต่ฐานข้อมูลที่ใช้อยู่เป็นแบบ %2 นำกลับไม่ได้");
inline const QString OtherSchema =
    QStringLiteral("ไฟล์ข้อมูลสำรองนี้เป็นของ schema %1 แต่ฐานข้อมูลที่ใช้อยู่คือ schema %2 นำกลับไม่ได้");
// %1 is the file an engine handle could not open; sqlite3_errmsg follows it.
inline const QString CannotRead = QStringLiteral("อ่านไฟล์ %1 ไม่ได้ ตรวจดูว่ามีไฟล์อยู่และมีสิทธิ์อ่าน");
inline const QString CannotWrite =
    QStringLiteral("เขียนไฟล์ %1 ไม่ได้ ตรวจดูว่าโฟลเดอร์มีอยู่ เขียนได้ และดิสก์ไม่เต็ม");
inline const QString ToolMissing =
    QStringLiteral("ไม่พบโปรแกรม %1 ของ PostgreSQL ให้ติดตั้งชุด postgresql-client ก่อน");
inline const QString ToolFailed = QStringLiteral("โปรแกรม %1 ทำงานไม่สำเร็จ");
inline const QString Busy = QStringLiteral("มีเครื่องอื่นกำลังใช้ฐานข้อมูลอยู่ ... ยังนำข้อมูลสำรองกลับไม่ได้ตอนนี้ "
                                           "ให้ทุกเครื่องเลิกใช้งานก่อน แล้วเริ่มใหม่อีกครั้ง");
} // namespace BackupText
