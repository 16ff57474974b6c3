#pragma once

#include "shopcore/reports/screens/reportwindowconfig.h"

#include <QAbstractTableModel>

// The computed rows of a report as a read-only grid: one column per configured field,
// values through their display masks.
class ReportRowsModel : public QAbstractTableModel {
public:
    ReportRowsModel(QList<ReportGridColumn> columns, QObject* parent = nullptr);

    void setRows(QList<QVariantMap> rows);
    // More rows after those shown (a list read a page at a time).
    void appendRows(const QList<QVariantMap>& rows);
    void setColumns(QList<ReportGridColumn> columns, QList<QVariantMap> rows);
    const QVariantMap& row(int index) const { return m_rows.at(index); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<ReportGridColumn> m_columns;
    QList<QVariantMap> m_rows;
};
