#pragma once

#include "shopcore/documents/documentrecords.h"

#include <QAbstractTableModel>

// The lines of the document shown or being entered, as the document screen's grid shows them.
// The grid is never edited in place: lines change through the line panel.
class EntryLinesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        Code,
        Name,
        Quantity,
        Unit,
        UnitPrice,
        Discount,
        Amount,
        Warranty,
        Detail,
        Serial,
        ColumnCount
    };

    explicit EntryLinesModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    const QList<DocumentLine>& lines() const { return m_lines; }
    const DocumentLine& line(int row) const { return m_lines.at(row); }
    void setLines(QList<DocumentLine> lines);
    // A new line at the end; returns its row.
    int append(const DocumentLine& line);
    void replace(int row, const DocumentLine& line);
    void removeAt(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<DocumentLine> m_lines;
};

// "##,###,###,##0.00": quantities of the grid.
QString GridQuantityText(double quantity);
