/*
 * Holds the document lines as a flat table model for the document screen's grid, with one row per
 * line and one column per Column value. Lines change only through setLines, append, replace and
 * removeAt. Each of these wraps its change in the matching reset, insert, remove or dataChanged
 * signal so that attached views stay in step. data turns each line's fields into display text,
 * with the four numeric columns right-aligned.
 */
#include "entrylinesmodel.h"

#include <QLocale>

// Formats through Money rather than QLocale, so a quantity takes the same text form as a money
// amount.
QString GridQuantityText(double quantity) {
    return Money::fromDouble(quantity).format();
}

void EntryLinesModel::setLines(QList<DocumentLine> lines) {
    // A full reset is used because the whole list is swapped, so views must treat every earlier
    // index as stale.
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int EntryLinesModel::append(const DocumentLine& line) {
    // The row is the size before the append, so the first line goes to row 0. The caller gets the
    // row back to select the new line.
    const int row = int(m_lines.size());
    beginInsertRows({}, row, row);
    m_lines << line;
    endInsertRows();
    return row;
}

void EntryLinesModel::replace(int row, const DocumentLine& line) {
    // A row out of range is ignored silently, and no signal is sent.
    if (row < 0 || row >= m_lines.size())
        return;
    m_lines[row] = line;
    // The row count does not change, so a dataChanged across every column of that one row is
    // enough.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void EntryLinesModel::removeAt(int row) {
    if (row < 0 || row >= m_lines.size())
        return;
    beginRemoveRows({}, row, row);
    m_lines.removeAt(row);
    endRemoveRows();
}

int EntryLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

int EntryLinesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EntryLinesModel::data(const QModelIndex& index, int role) const {
    // A row past the end gets an empty value instead of reading out of range.
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const int column = index.column();
    if (role == Qt::TextAlignmentRole) {
        const bool number =
            column == Quantity || column == UnitPrice || column == Discount || column == Amount;
        return number ? int(Qt::AlignRight | Qt::AlignVCenter)
                      : int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Only display text and alignment are answered; every other role gets an empty value.
    if (role != Qt::DisplayRole)
        return {};
    const DocumentLine& l = m_lines.at(index.row());
    switch (column) {
    case Code:
        return l.proNo;
    case Name:
        return l.proName;
    case Quantity:
        return GridQuantityText(l.proQty);
    case Unit:
        // An unset optional text field shows as an empty cell.
        return l.proUnit.value_or(QString());
    case UnitPrice:
        // A line with no unit price shows a blank cell rather than a zero amount.
        return l.unitPrice ? l.unitPrice->format() : QString();
    case Discount:
        // The discount is stored as a double and is turned into Money only to format it.
        return Money::fromDouble(l.discount).format();
    case Amount:
        return l.price.format();
    case Warranty:
        return l.warnDate.value_or(QString());
    case Detail:
        return l.attrib2.value_or(QString());
    case Serial:
        return l.attrib.value_or(QString());
    default:
        return {};
    }
}

QVariant EntryLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList captions = {
        QStringLiteral("รหัสสินค้า"),       QStringLiteral("ชื่อสินค้า"),    QStringLiteral("จำนวน"),
        QStringLiteral("หน่วยนับ"),        QStringLiteral("ราคา/หน่วย"), QStringLiteral("ลด%"),
        QStringLiteral("เป็นเงิน"),        QStringLiteral("ระยะประกัน"), QStringLiteral("รายละเอียด 2"),
        QStringLiteral("รายละเอียด / SN")};
    // The captions follow the Column order. QStringList::value gives an empty string for a section
    // past the last caption.
    return captions.value(section);
}
