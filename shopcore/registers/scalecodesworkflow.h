#pragma once

#include "shopcore/documents/scalecode.h"

#include <QSqlDatabase>
#include <QStringList>

class Prompter;

// The scales' codes window without its widgets: one row per layout of the codes the shop's
// scales print (the digits they begin with, the digits of the item code, a price or a weight
// and its decimals), added, changed and removed in the rows, stored together on saving.
class ScaleCodesWorkflow {
public:
    enum Column { Prefix, ItemDigits, Kind, Decimals };
    struct Row {
        QString prefix;
        QString itemDigits;
        ScaleLayout::Value value = ScaleLayout::Value::Price;
        QString decimals;
    };

    ScaleCodesWorkflow(const QSqlDatabase& db, Prompter& prompter);

    // Reads the layouts; false (after the engine's message) when they cannot be read.
    bool open();
    const QList<Row>& rows() const { return m_rows; }
    // The digits left for the price or weight of a row, as text ("5"); "-" while the row's
    // numbers do not make a layout.
    QString valueDigitsText(int row) const;
    // A code such a layout reads, with item 1 and a value of 1: "2000001000019" for prefix 20,
    // five item digits and five of the value, shown beside the rows as an example.
    QString example(int row) const;
    bool isChanged() const { return m_changed; }

    // A new row: "2" followed by the first flag digit no row uses, five item digits, a price
    // of two decimals. Returns its index.
    int add();
    void remove(int row);
    void setText(int row, Column column, const QString& text);
    void setValue(int row, ScaleLayout::Value value);

    // "บันทึก": refused with a message naming the row when a row does not make a layout, or
    // when two rows begin alike; otherwise every row is stored.
    bool save();

private:
    std::optional<ScaleLayout> layoutOf(int row) const;

    QSqlDatabase m_db;
    Prompter& m_prompter;
    QList<Row> m_rows;
    bool m_changed = false;
};
