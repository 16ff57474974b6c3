#pragma once

#include "rentalrecords.h"

#include <QAbstractTableModel>
#include <functional>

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

// The reprint page's list of every rental line, read a page at a time as the grid scrolls: a
// shop's ledger of lines is too long to hold at once.
class ReprintModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { RentNumber, ReturnNumber, RentDate, ReturnDate, ColumnCount };
    static constexpr int PageRows = 500;
    using Fetch = std::function<QList<ReprintRow>(int offset, int count)>;

    using QAbstractTableModel::QAbstractTableModel;

    // Reads the first page; the grid asks for more.
    void open(Fetch fetch);
    void close();
    const ReprintRow& at(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    Fetch m_fetch;
    QList<ReprintRow> m_rows;
    bool m_more = false;
};
