#pragma once

#include "rentalrecords.h"

#include <QAbstractTableModel>

// The counter's grid: the customer's lines the mode shows.
class RentalLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Code,
        Name,
        Kind,
        Quantity,
        Price,
        Amount,
        Deposit,
        Borrowed,
        Due,
        Returned,
        Fine,
        Status,
        ColumnCount
    };

    using QAbstractTableModel::QAbstractTableModel;

    void setLines(QList<RentalLine> lines);
    const QList<RentalLine>& lines() const { return m_lines; }
    const RentalLine& at(int row) const { return m_lines.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<RentalLine> m_lines;
};

// A search page's list of codes and names.
class CodeNameModel : public QAbstractTableModel {
    Q_OBJECT
public:
    CodeNameModel(QString codeCaption, QString nameCaption, QObject* parent = nullptr)
        : QAbstractTableModel(parent), m_captions{std::move(codeCaption), std::move(nameCaption)} {}

    void setRows(QList<CodeName> rows);
    const QList<CodeName>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString m_captions[2];
    QList<CodeName> m_rows;
};
