/*
 * Picks a layout name from the document kind, the LINE5 template setting and the print variant,
 * and builds the layout of a given name. Each name function trims the setting before comparing it
 * with fixed strings, so padding is ignored. An empty or unknown setting falls to the letter form
 * of its family. The factory compares names exactly, so the strings returned here must equal the
 * layouts' name() values.
 */
#include "documentlayouts.h"

QString entryLayoutName(int kind, const QString& template5, PrintVariant variant) {
    if (kind == 5)
        return QStringLiteral("TPrnORD3");
    if (kind == 6)
        return QStringLiteral("TPrnQUO3");
    // This check comes after kinds 5 and 6, so a purchase order or a quotation ignores the print
    // variant.
    if (variant == PrintVariant::DocumentSet)
        return QStringLiteral("TPrnDO8");
    const QString t = template5.trimmed();
    if (t == QLatin1String("0"))
        return QStringLiteral("TPrnDO9s");
    if (t == QLatin1String("2"))
        return QStringLiteral("TPrnDO4s");
    if (t == QLatin1String("3"))
        return QStringLiteral("TPrnDO9");
    return QStringLiteral("TPrnDO8");
}

QString posLayoutName(const QString& template5) {
    const QString t = template5.trimmed();
    if (t == QLatin1String("0"))
        return QStringLiteral("TPosDO4s");
    if (t == QLatin1String("2"))
        return QStringLiteral("tPos_Slip3");
    if (t == QLatin1String("3"))
        return QStringLiteral("tPos_Slip4");
    return QStringLiteral("TPosDO8");
}

QString noteLayoutName(const QString& template5) {
    const QString t = template5.trimmed();
    if (t == QLatin1String("0") || t == QLatin1String("2"))
        return QStringLiteral("TPrnNote4s");
    return QStringLiteral("TPrnNote8");
}

QString tillNoteLayoutName(const QString& template5) {
    const QString t = template5.trimmed();
    if (t == QLatin1String("2") || t == QLatin1String("3"))
        return QStringLiteral("TPosNoteSlip");
    // Settings other than "2" and "3" go to the page mapping, so "0" still gives TPrnNote4s.
    return noteLayoutName(template5);
}

std::unique_ptr<DocumentLayout> documentLayout(const QString& name) {
    // Each call builds all thirteen layouts and moves out only the one that matches. The others
    // are destroyed on return.
    std::unique_ptr<DocumentLayout> all[] = {
        std::make_unique<TPrnDO8>(),     std::make_unique<TPrnDO9>(),
        std::make_unique<TPrnDO4s>(),    std::make_unique<TPrnDO9s>(),
        std::make_unique<TPrnORD3>(),    std::make_unique<TPrnQUO3>(),
        std::make_unique<TPosDO8>(),     std::make_unique<TPosDO4s>(),
        std::make_unique<tPos_Slip3>(),  std::make_unique<tPos_Slip4>(),
        std::make_unique<TPrnNote8>(),   std::make_unique<TPrnNote4s>(),
        std::make_unique<TPosNoteSlip>()};
    // The comparison is case-sensitive: "tpos_slip3" finds nothing.
    for (auto& layout : all)
        if (layout->name() == name)
            return std::move(layout);
    // An unknown or empty name gives nullptr, so callers must check the result before use.
    return nullptr;
}

QStringList documentLayoutNames() {
    // Lists the same thirteen names as the array in documentLayout, in the same order.
    return {
        QStringLiteral("TPrnDO8"),     QStringLiteral("TPrnDO9"),   QStringLiteral("TPrnDO4s"),
        QStringLiteral("TPrnDO9s"),    QStringLiteral("TPrnORD3"),  QStringLiteral("TPrnQUO3"),
        QStringLiteral("TPosDO8"),     QStringLiteral("TPosDO4s"),  QStringLiteral("tPos_Slip3"),
        QStringLiteral("tPos_Slip4"),  QStringLiteral("TPrnNote8"), QStringLiteral("TPrnNote4s"),
        QStringLiteral("TPosNoteSlip")};
}
