/*
 * Builds the search row shared by the job and quotation screens: a caption, the number box and the
 * serial box in one line, with both boxes returned for the caller to wire.
 */
#include "jobsearchrow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

JobSearchRow AddJobSearchRow(QWidget* parent, QBoxLayout* layout, const QString& numberCaption) {
    JobSearchRow row;
    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(numberCaption, parent));
    row.number = new QLineEdit(parent);
    row.number->setMaxLength(11); // SERV_NO
    search->addWidget(row.number);
    search->addWidget(new QLabel(QStringLiteral("หมายเลข / เลขทะเบียน / SN:"), parent));
    row.serial = new QLineEdit(parent);
    row.serial->setMaxLength(45); // SER_NO1
    search->addWidget(row.serial);
    // The stretch keeps both boxes at the left at their own widths.
    search->addStretch();
    layout->addLayout(search);
    return row;
}
