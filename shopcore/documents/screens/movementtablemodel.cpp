/*
 * A flat, three-column table model over m_lines: product code, quantity shown through
 * QuantityText, and the stock code as a number. The two number columns are right-aligned. reload
 * only resets the model, so attached views read m_lines again.
 */
#include "movementtablemodel.h"

#include "shopcore/foundation/thaitext.h"

int MovementTableModel::rowCount(const QModelIndex& parent) const {
    // The model is flat, so no index has child rows.
    return parent.isValid() ? 0 : int(m_lines.size());
}

int MovementTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant MovementTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const Movement& line = m_lines[index.row()];
    // Alignment is checked before the role filter, so it applies to every row of the two number
    // columns.
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case 0:
        return line.code;
    case 1:
        return QuantityText(line.quantity);
    case 2:
        return QString::number(line.stockCode);
    }
    return {};
}

QVariant MovementTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and roles other than display fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0:
        return QStringLiteral("รหัสสินค้า");
    case 1:
        return QStringLiteral("จำนวน");
    case 2:
        return QStringLiteral("สถานะ");
    }
    return {};
}

// m_lines must already hold the new rows; the empty reset only makes the views ask for them again.
void MovementTableModel::reload() {
    beginResetModel();
    endResetModel();
}
