/*
 * Declares the lines model of the till's sale grid. lines() gives read-only access to the stored
 * DocumentLine records, and every change goes through append, removeAt or clear so that views are
 * notified.
 */
#pragma once

#include "shopcore/documents/documentrecords.h"

#include <QAbstractTableModel>

// The lines of the sale being rung up, as the till's grid shows them.
class PosLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // ColumnCount stays last because it gives columnCount its value, so a new column goes before
    // it, along with a caption and a case in data().
    enum Column { Counter, Code, Name, Quantity, Unit, UnitPrice, Discount, Amount, ColumnCount };

    explicit PosLinesModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    const QList<DocumentLine>& lines() const { return m_lines; }
    QList<Money> prices() const;
    void append(const DocumentLine& line);
    void removeAt(int row);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<DocumentLine> m_lines;
};
