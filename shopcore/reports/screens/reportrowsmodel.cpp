/*
 * Presents a report's rows as a flat, read-only table model. Columns are ReportGridColumns and
 * rows are QVariantMaps keyed by field name; a cell is the row's value for its column's field,
 * formatted through the column's display mask. Number-masked columns are right-aligned. setRows
 * and setColumns reset the whole model, while appendRows inserts at the end so attached views keep
 * their scroll and selection.
 */
#include "reportrowsmodel.h"

#include "shopcore/print/displaymask.h"

ReportRowsModel::ReportRowsModel(QList<ReportGridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)) {}

void ReportRowsModel::setRows(QList<QVariantMap> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void ReportRowsModel::appendRows(const QList<QVariantMap>& rows) {
    // The guard is needed because an empty list would give a last row one below the first, which
    // beginInsertRows rejects.
    if (rows.isEmpty())
        return;
    // Appending 3 rows to 10 announces rows 10 to 12.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    m_rows += rows;
    endInsertRows();
}

void ReportRowsModel::setColumns(QList<ReportGridColumn> columns, QList<QVariantMap> rows) {
    beginResetModel();
    m_columns = std::move(columns);
    m_rows = std::move(rows);
    endResetModel();
}

int ReportRowsModel::rowCount(const QModelIndex& parent) const {
    // The model is flat, so any valid parent has no rows or columns beneath it.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReportRowsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant ReportRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const ReportGridColumn& column = m_columns.at(index.column());
    if (role == Qt::DisplayRole)
        return DisplayMask::format(m_rows.at(index.row()).value(column.field), column.mask);
    if (role == Qt::TextAlignmentRole && DisplayMask::isNumberMask(column.mask))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ReportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal)
        return m_columns.value(section).caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}
