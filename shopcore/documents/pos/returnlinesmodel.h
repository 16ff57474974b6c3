#pragma once

#include "shopcore/documents/returnstore.h"

#include <QAbstractTableModel>

// The lines of a sale being taken back at the till: what was sold, what came back before, what
// is left, and what this return takes back.
class ReturnLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Code, Name, Sold, ReturnedBefore, Left, Now, ColumnCount };

    explicit ReturnLinesModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // The sale opened (or none) and the quantities chosen so far.
    void show(const std::optional<SaleForReturn>& sale, const LineQuantities& now);
    // The line of a row (0: none).
    qint64 lineId(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::optional<SaleForReturn> m_sale;
    LineQuantities m_now;
};
