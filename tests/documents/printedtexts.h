#pragma once

#include "shopcore/foundation/money.h"
#include "shopcore/print/laidoutreport.h"

#include <QStringList>

// The printed texts of a laid-out report's items of one name, in page order.
inline QStringList printedTexts(const LaidOutReport& r, const QString& name) {
    QStringList out;
    for (const PageItem* i : r.itemsNamed(name))
        out << i->text;
    return out;
}
