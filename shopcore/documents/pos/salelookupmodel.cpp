/*
 * Lists the sales that a return look-up found as a read-only table of number, date, customer and
 * total. show() replaces the whole list under a model reset. Cells are read straight from the
 * stored headers, with the total right-aligned and formatted to two decimals.
 */
#include "salelookupmodel.h"

void SaleLookupModel::show(const QList<DocumentHeader>& sales) {
    beginResetModel();
    m_sales = sales;
    endResetModel();
}

int SaleLookupModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_sales.size());
}

int SaleLookupModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SaleLookupModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_sales.size())
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(index.column() == Amount ? Qt::AlignRight | Qt::AlignVCenter
                                            : Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const DocumentHeader& h = m_sales.at(index.row());
    switch (index.column()) {
    case Number:
        // Number and date are shown as stored; only the customer name is trimmed.
        return h.invNo;
    case Date:
        return h.invDate;
    case Customer:
        return h.custName.trimmed();
    case Amount:
        return h.sumTotal.format(2);
    default:
        return {};
    }
}

QVariant SaleLookupModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QStringList captions{QStringLiteral("เลขที่"), QStringLiteral("วันที่"),
                                      QStringLiteral("ลูกค้า"), QStringLiteral("ยอดเงิน")};
    // value() gives an empty caption for a section past the last one.
    return captions.value(section);
}
