#pragma once

#include "shopcore/foundation/money.h"

#include <QList>
#include <QString>
#include <optional>

// The EAN-13 codes a scale prints on what it weighs: they begin with 2 and a flag digit or two
// (the layout's prefix), then the item's code, then its price or its weight, then the check
// digit, e.g. 2 0 | 12345 | 01250 | c for item 12345 at 12.50 baht. A shop sets up the layouts
// its scales use, several at once, told apart by their prefixes.
struct ScaleLayout {
    enum class Value { Price, Weight };

    QString prefix;     // SC_PREFIX: 1 to 3 digits, the first a 2
    int itemDigits = 5; // SC_ITEM
    Value value = Value::Price;
    int decimals = 2; // SC_DEC: of the price in baht or of the weight in kilograms

    // What is left for the price or weight between the item code and the check digit.
    int valueDigits() const { return 12 - int(prefix.size()) - itemDigits; }
    // Why the layout cannot be used, in Thai; empty when it can.
    QString fault() const;
};

// SC_KIND as stored: "1" a price, "2" a weight.
QString ScaleValueText(ScaleLayout::Value value);
ScaleLayout::Value ScaleValueOf(const QString& stored);

struct ScaleReading {
    QString itemCode;
    ScaleLayout::Value value = ScaleLayout::Value::Price;
    Money amount; // the price in baht, or the weight in kilograms
};

struct ScaleCodeResult {
    enum class Status {
        NotScale,      // no layout's code: an ordinary product code
        BadCheckDigit, // a layout's code whose check digit is wrong: refused, never read
        Read,
    };
    Status status = Status::NotScale;
    ScaleReading reading;
};

// Reads a scanned code by the first layout (longest prefix first) whose prefix it begins with.
ScaleCodeResult ReadScaleCode(const QString& code, const QList<ScaleLayout>& layouts);

namespace ScaleText {
inline const QString BadCheckDigit =
    QStringLiteral("รหัสจากเครื่องชั่งไม่ถูกต้อง ( เลขตรวจสอบไม่ตรง ) ... ให้สแกนใหม่ หรือพิมพ์ฉลากใหม่");
inline const QString PrefixFault = QStringLiteral("รหัสนำหน้าต้องเป็นตัวเลข 1 ถึง 3 หลัก และขึ้นต้นด้วย 2");
inline const QString LengthFault =
    QStringLiteral("จำนวนหลักรหัสสินค้าไม่ถูกต้อง ต้องเหลือหลักของราคาหรือน้ำหนักอย่างน้อย 1 หลัก");
inline const QString DecimalsFault = QStringLiteral("จำนวนทศนิยมต้องไม่เกินจำนวนหลักของราคาหรือน้ำหนัก");
inline const QString PrefixTwice = QStringLiteral("รหัสนำหน้านี้มีอยู่แล้ว");
inline const QString PrefixShadowed =
    QStringLiteral("รหัสนำหน้านี้ซ้อนกับรหัสนำหน้าอื่น ( รหัสหนึ่งขึ้นต้นด้วยอีกรหัสหนึ่ง )");
} // namespace ScaleText
