/*
 * Declares the search grid model, which owns its list of rows. The list is read back through rows
 * and searched by rowOf, which gives a row index or -1. Only setRows fills it.
 */
#pragma once

#include "entrystore.h"

#include <QAbstractTableModel>

// The search page's grid: the documents of the series, "เลขใบสำคัญ", "วันที่", "ชื่อ".
class EntrySearchModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit EntrySearchModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void setRows(QList<EntrySearchRow> rows);
    const QList<EntrySearchRow>& rows() const { return m_rows; }
    int rowOf(const QString& number) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<EntrySearchRow> m_rows;
};
