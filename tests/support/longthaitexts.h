#pragma once

#include <QString>

// The longest names and addresses a shop types, for checking that printed layouts keep them
// inside their boxes.
namespace LongThai {

inline const QString ShopName = QStringLiteral("ห้างหุ้นส่วนจำกัด เจริญทรัพย์พาณิชย์วัสดุก่อสร้างและเครื่องใช้ไฟฟ้า");
inline const QString ShopAddress =
    QStringLiteral("เลขที่ 1234/567 หมู่บ้านสวนหลวงพัฒนา ซอยเฉลิมพระเกียรติ 48");
inline const QString District = QStringLiteral("แขวงสีลม เขตบางรัก");
inline const QString CompanyName =
    QStringLiteral("บริษัท สยามอุตสาหกรรมการเกษตรและอาหารแปรรูป จำกัด (มหาชน)");
inline const QString BuildingAddress = QStringLiteral("อาคารสาธรธานี ชั้น 23 เลขที่ 90/45 ถนนสาทรเหนือ");
inline const QString Phones = QStringLiteral("02-123-4567 ต่อ 1234, 081-234-5678");
inline const QString PersonName = QStringLiteral("นางสาวพรรณราย ศรีสุวรรณวัฒนากุล");
inline const QString ProductName =
    QStringLiteral("ปูนซีเมนต์ผสมสำเร็จรูปตราช้างสำหรับงานฉาบผนังภายในและภายนอกอาคาร");

} // namespace LongThai
