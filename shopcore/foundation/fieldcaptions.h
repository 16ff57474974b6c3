#pragma once

#include <QString>

// The Thai caption of a stored field, as the screens name it, for the messages that refuse
// a value ("ข้อมูล ชื่อสถานประกอบการ ยาวเกิน 80 ตัวอักษร ..."). A field without a caption is
// given by its name.
QString FieldCaption(const QString& table, const QString& field);
