/*
 * Presents an opened sale's lines as a read-only table for the till's return screen, one row per
 * sale line, showing sold, returned before, still returnable and chosen-now quantities. show()
 * swaps in a new sale and the chosen quantities inside a model reset. Every cell is then computed
 * on demand from that snapshot, keyed by each line's autoId, and lineId() maps a row back to that
 * key.
 */
#include "returnlinesmodel.h"

#include "shopcore/foundation/thaitext.h"

void ReturnLinesModel::show(const std::optional<SaleForReturn>& sale, const LineQuantities& now) {
    beginResetModel();
    m_sale = sale;
    m_now = now;
    endResetModel();
}

qint64 ReturnLinesModel::lineId(int row) const {
    // A row out of range, or a line without an autoId, gives 0.
    if (!m_sale || row < 0 || row >= m_sale->sale.lines.size())
        return 0;
    return m_sale->sale.lines.at(row).autoId.value_or(0);
}

int ReturnLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_sale ? 0 : int(m_sale->sale.lines.size());
}

int ReturnLinesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ReturnLinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !m_sale || index.row() >= m_sale->sale.lines.size())
        return {};
    // Sold and every column after it hold numbers, so they align right.
    if (role == Qt::TextAlignmentRole)
        return int(index.column() >= Sold ? Qt::AlignRight | Qt::AlignVCenter
                                          : Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const DocumentLine& line = m_sale->sale.lines.at(index.row());
    // A line with no autoId uses id 0 for its returned and chosen look-ups.
    const qint64 id = line.autoId.value_or(0);
    switch (index.column()) {
    case Code:
        return line.proNo.trimmed();
    case Name:
        return line.proName.trimmed();
    case Sold:
        return QuantityText(line.proQty);
    case ReturnedBefore:
        return QuantityText(m_sale->returned.value(id, 0));
    case Left:
        return QuantityText(m_sale->returnable(id));
    case Now:
        // Blank rather than 0 for a line not chosen, so the column shows only what this return
        // takes.
        return m_now.contains(id) ? QuantityText(m_now.value(id)) : QString();
    default:
        return {};
    }
}

QVariant ReturnLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList captions{QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),
                                      QStringLiteral("ขาย"),     QStringLiteral("คืนแล้ว"),
                                      QStringLiteral("คืนได้"),    QStringLiteral("คืนครั้งนี้")};
    return captions.value(section);
}
