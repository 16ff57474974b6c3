/*
 * Declares the table model for a return's found sales; sales() exposes the stored list so that a
 * chosen row can be mapped back to its sale number.
 */
#pragma once

#include "shopcore/documents/documentrecords.h"

#include <QAbstractTableModel>

// The sales a return's look-up found, as the return screen lists them to choose from.
class SaleLookupModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // ColumnCount stays last, so it equals the number of columns.
    enum Column { Number, Date, Customer, Amount, ColumnCount };

    explicit SaleLookupModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    void show(const QList<DocumentHeader>& sales);
    const QList<DocumentHeader>& sales() const { return m_sales; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<DocumentHeader> m_sales;
};
