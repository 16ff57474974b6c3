#pragma once

#include <QString>

class QBoxLayout;
class QLineEdit;
class QWidget;

// The search line above a repair job or a quotation: its number and the item's serial or
// registration number.
struct JobSearchRow {
    QLineEdit* number = nullptr;
    QLineEdit* serial = nullptr;
};
JobSearchRow AddJobSearchRow(QWidget* parent, QBoxLayout* layout, const QString& numberCaption);
