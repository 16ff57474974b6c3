#pragma once

#include "shopcore/registers/partytexts.h"

#include "shopcore/documents/documentkind.h"
#include "shopcore/documents/pos/posstore.h"

#include <QString>
#include <array>

// Which program carries the document-entry screen: the retail program serves all six kinds;
// the rental program buys its copies into its own purchase tables and numbers through the
// queue; the repair program reads its prefixes from its own settings and numbers through the
// queue as well.
enum class EntryProgram { Retail, Rental, Service };

// The captions of one kind.
struct EntryKindTexts {
    QString title;
    QString partyCodeCaption;
    QString partyNameCaption;
    QString staffCaption;
    QString referenceCaption;
    std::array<QString, 3> printCaptions; // "------": the kind does not use the button
    QString quantityCaption;              // line panel
    QString priceCaption;
    bool serialShown = true; // "หมายเลข / SN : " and "รายละเอียด 2"
    QString quickAddHeading;
    // The party's messages, naming a supplier as such on purchases.
    QString partyMissing;
    QString partyNotFound;
    QString partyCodeTooLong;
    QString partyCodeHint;

    static EntryKindTexts of(int kind);
};

// Which toolbar buttons a kind shows in an edition ("Pellun", "Ortiga", "Vossik").
struct EntryButtons {
    bool add = true;
    std::array<bool, 3> print{};

    static EntryButtons of(int kind, const QString& edition);
};

// Where a kind's documents live and how they are numbered in a program.
struct EntrySeries {
    DocumentKind kind;     // tables and stock code
    QString settingsTable; // where PREFIX1 .. PREFIX4 are read: Kelmsys, v_rent_sys, Sevrsys
    QString queueField;    // the Que field of the series; empty: the table alone
    bool askAgainOnFailure = false; // "ลองใหม่อีกครั้ง ..." after a failed number
    // Where the lines' products are looked up, listed and counted: the rental program's
    // purchases buy copies of its rental items.
    ProductSource products = ProductSource::Retail;

    static EntrySeries of(EntryProgram program, int kind);
};

namespace EntryText {
inline const QString Add = QStringLiteral("เ&พิ่ม");
inline const QString Edit = QStringLiteral("แ&ก้ไข");
inline const QString Save = QStringLiteral("บัน&ทึก");
inline const QString NotSave = QStringLiteral("ไ&ม่บันทึก");
inline const QString Close = QStringLiteral("เ&ลิก");
inline const QString Search = QStringLiteral("ค้นหา");
inline const QString Unused = QStringLiteral("------");

inline const QString AdjustStock = QStringLiteral(" ปรับ Stock สินค้า");
inline const QString StockNotYet = QStringLiteral(" ยังไม่ปรับ Stock สินค้า");
inline const QString NoStock = QStringLiteral(" ไม่ปรับ Stock สินค้า");
inline const QString FreeTextHint =
    QStringLiteral("( กด Enter  'ว่าง' เพื่อใส่สินค้าที่ไม่ต้องการตัด Stock )");

inline const QString BadDate = QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ");
inline const QString BadDateAtSave = QStringLiteral("ข้อมูล วันที่ ไม่ถูกต้อง ...");
inline const QString BadTermAtSave = QStringLiteral("ข้อมูล กำหนดชำระเงิน ไม่ถูกต้อง ...");
inline const QString TermEmpty = QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้ ");
inline const QString TermNotListed = QStringLiteral("กำหนดชำระ ไม่ถูกต้อง ไม่สามารถบันทึกได้");
inline const QString PartyMissing = QStringLiteral("ขาดรายละเอียดลูกค้า ไม่สามรถบันทึกได้ ");
inline const QString TaxMissing = QStringLiteral("ขาดรายละเอียดภาษี ไม่สามรถบันทึกได้ ");
inline const QString DateFault = QStringLiteral("รายละเอียดข้อมูลวันที่ ไม่สามรถบันทึกได้ ");
inline const QString ProductNotFound = QStringLiteral(" ไม่พบรายการนี้ ..");
inline const QString NotEnough = QStringLiteral("จำนวนไม่พอ...");
inline const QString DeleteLine = QStringLiteral("ต้องการลบข้อมูลนี้นี้  ?");
inline const QString GiveUp = QStringLiteral("เอกสารนี้ยังไม่ได้บันทึก ต้องการเลิกโดยไม่บันทึกหรือไม่ ?");
inline const QString TryAgain = QStringLiteral("ลองใหม่อีกครั้ง ...");
// A failed save keeps the document on the screen with every line; nothing was written.
inline const QString SaveFailed =
    QStringLiteral("ไม่สามารถบันทึกเอกสารนี้ได้ ... ข้อมูลยังอยู่บนจอครบทุกรายการ และยังไม่ได้บันทึกสิ่งใดลงระบบ\n"
                   "อาจเกิดจาก เครื่องอื่นกำลังใช้ข้อมูลนี้อยู่ หรือติดต่อฐานข้อมูลไม่ได้\n"
                   "ตรวจสอบแล้วกด บันทึก อีกครั้ง");

// Asked before an edit that changes the party or the amounts of a billed or paid credit
// document is saved: its billing state goes back to outstanding.
inline const QString BillingResetQuestion =
    QStringLiteral("เอกสารนี้ออกใบวางบิล/รับเงินแล้ว ... การแก้ไขลูกค้าหรือจำนวนเงิน จะทำให้สถานะ"
                   "กลับเป็นยังไม่ได้รับเงิน และต้องวางบิล/รับเงินใหม่\nต้องการบันทึกการแก้ไขนี้หรือไม่");

QString Unconfirmed(const QString& number);
QString StoredAfterAll(const QString& number);

inline const QString PartyCodeHint = QStringLiteral(
    "ใส่รหัสลูกค้าที่ทราบ หรือ Enter (ว่าง)  สำหรับค้นหา   หรือ กด + แล้วตามด้วย Enter เพิ่มข้อมูลลูกค้าใหม่");
inline const QString PartyNotFound = PartyText::NotFound;
inline const QString UseThis = QStringLiteral("ใช้ข้อมูลนี้");
inline const QString Cancel = QStringLiteral("ยกเลิก");
inline const QString BackToList = QStringLiteral("กลับรายการหลัก");
inline const QString LastCode = QStringLiteral("รหัสสุดท้าย");
inline const QString QuickAddSave = QStringLiteral("กลับ / บันทึกเข้าระบบ");
inline const QString QuickAddCancel = QStringLiteral("กลับ/ไม่บันทึก");
} // namespace EntryText

struct NumberedSaveTexts;
// What document entry says while it saves a new document of the series.
NumberedSaveTexts EntrySaveTexts(const EntrySeries& series);
