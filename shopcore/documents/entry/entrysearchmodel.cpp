/*
 * Backs the search page's three-column grid with a list of rows that setRows replaces whole. rowOf
 * finds a row by document number. The columns show number, date and name.
 */
#include "entrysearchmodel.h"

#include <algorithm>

void EntrySearchModel::setRows(QList<EntrySearchRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

// Binary search, which relies on the rows arriving in ascending number order. It returns -1 when
// the number is absent.
int EntrySearchModel::rowOf(const QString& number) const {
    // The rows are in number order.
    const auto it =
        std::lower_bound(m_rows.cbegin(), m_rows.cend(), number,
                         [](const EntrySearchRow& r, const QString& n) { return r.number < n; });
    // lower_bound lands on the first row not below the number, so an exact match is still checked.
    // For example, searching A0005 among A0004 and A0006 lands on A0006 and gives -1.
    return it != m_rows.cend() && it->number == number ? int(it - m_rows.cbegin()) : -1;
}

int EntrySearchModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int EntrySearchModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 3;
}

QVariant EntrySearchModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size() || role != Qt::DisplayRole)
        return {};
    const EntrySearchRow& r = m_rows.at(index.row());
    switch (index.column()) {
    case 0:
        return r.number;
    case 1:
        return r.date;
    default:
        // Any column other than 0 and 1 shows the name.
        return r.name;
    }
}

QVariant EntrySearchModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList captions = {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"),
                                         QStringLiteral("ชื่อ")};
    return captions.value(section);
}
