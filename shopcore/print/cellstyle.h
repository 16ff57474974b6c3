#pragma once

#include <QFlags>
#include <QString>
#include <QtCore/qnamespace.h>

// The masks and alignments that report columns, slips and forms share, so a figure reads the
// same on every report and every printed form.

// Money in report columns and on the screens' grids.
inline const QString AmountMask = QStringLiteral("##,###,##0.00");
// Quantities, and the amounts of the wider printed columns.
inline const QString NumberMask = QStringLiteral("###,###,##0.00");
// Whole counts: copies, jobs, documents.
inline const QString CountPattern = QStringLiteral("##,###,##0");

inline constexpr Qt::Alignment LeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment RightMiddle = Qt::AlignRight | Qt::AlignVCenter;
inline constexpr Qt::Alignment CentreMiddle = Qt::AlignHCenter | Qt::AlignVCenter;
