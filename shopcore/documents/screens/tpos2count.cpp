// The till's drawer count that closes the shift with the Z report.
#include "tpos2.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

// Lays the panel out on a grid: the caption on row 0, then each denomination of
// Denominations::all() as a caption and a spin box, six to a pair of columns, so index 7 lands on
// row 1 + 7 % 6 = 2 in columns 2 and 3. The total sits on row 7 and the buttons on row 8, below
// the six rows the denominations use.
QFrame* Tpos2::buildCount() {
    m_countPanel = new QFrame;
    m_countPanel->setObjectName(QStringLiteral("countPanel"));
    m_countPanel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(m_countPanel);
    grid->addWidget(new QLabel(QStringLiteral("นับเงินในลิ้นชัก (จำนวนแผ่น / เหรียญ)")), 0, 0, 1, 4);
    const QList<Money>& values = Denominations::all();
    for (int i = 0; i < values.size(); ++i) {
        auto* edit = new QSpinBox;
        edit->setObjectName(QStringLiteral("count%1").arg(i));
        edit->setRange(0, 99999);
        edit->setAlignment(Qt::AlignRight);
        // The index i, captured by value, is the position in both Denominations::all() and the
        // sale's pieces, so each edit feeds the count at its own position.
        connect(edit, &QSpinBox::valueChanged, this,
                [this, i](int pieces) { m_sale->setCount(i, pieces); });
        // Two columns of denominations: notes at the left, coins at the right.
        const int row = 1 + i % 6;
        const int column = (i / 6) * 2;
        grid->addWidget(new QLabel(Denominations::caption(values[i])), row, column);
        grid->addWidget(edit, row, column + 1);
        m_countEdits << edit;
    }
    m_countTotal = new QLabel;
    m_countTotal->setObjectName(QStringLiteral("countTotal"));
    m_countTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(new QLabel(QStringLiteral("รวมนับได้")), 7, 0);
    grid->addWidget(m_countTotal, 7, 1, 1, 3);
    m_closeShift = new QPushButton(QStringLiteral("ปิดกะ พิมพ์รายงาน Z"));
    m_closeShift->setObjectName(QStringLiteral("closeShift"));
    auto* cancel = new QPushButton(QStringLiteral("ยกเลิก"));
    cancel->setObjectName(QStringLiteral("cancelCount"));
    grid->addWidget(m_closeShift, 8, 0, 1, 2);
    grid->addWidget(cancel, 8, 2, 1, 2);
    // Closing the shift and cancelling the count belong to PosSale; the panel only forwards the
    // clicks.
    connect(m_closeShift, &QPushButton::clicked, m_sale.get(), &PosSale::closeShift);
    connect(cancel, &QPushButton::clicked, m_sale.get(), &PosSale::cancelCount);
    return m_countPanel;
}

void Tpos2::refreshCount() {
    const PosSale& s = *m_sale;
    const bool shown = s.countVisible();
    // Worked out before setVisible changes isHidden, so focus moves to the first count only on the
    // refresh that opens the panel, not on each later one.
    const bool opening = shown && m_countPanel->isHidden();
    m_countPanel->setVisible(shown);
    for (int i = 0; i < m_countEdits.size(); ++i) {
        // Without the blocker, setValue would emit valueChanged and write the same number back
        // through setCount while the sale is being shown.
        const QSignalBlocker quiet(m_countEdits[i]);
        m_countEdits[i]->setValue(s.count().pieces.value(i));
    }
    m_countTotal->setText(s.count().total().format());
    if (opening) {
        m_countEdits.first()->setFocus();
        m_countEdits.first()->selectAll();
    }
}
