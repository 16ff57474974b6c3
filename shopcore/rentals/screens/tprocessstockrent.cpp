/*
 * Runs the two-step rental stock adjustment held in a RentalStockAdjustment and shows its lines, a
 * progress bar and the step buttons. Each button calls the flow's step and then refresh, which
 * copies the flow's lines into the grid model and takes both buttons' enabled state from the flow.
 * The flow reports progress through a callback that the constructor sets, which moves the bar and
 * repaints during a long step.
 */
#include "tprocessstockrent.h"

#include "shopcore/reports/screens/reportrowsmodel.h"
#include "shopcore/ui/windowcontext.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// Takes ownership of an already opened flow; the flow lives exactly as long as the window.
TProcess_Stock_Rent::TProcess_Stock_Rent(std::unique_ptr<RentalStockAdjustment> flow,
                                         QWidget* parent)
    : QWidget(parent), m_flow(std::move(flow)) {
    setObjectName(QStringLiteral("TProcess_Stock_Rent"));
    setWindowTitle(RentalStockText::Title);
    m_model = new ReportRowsModel({{QStringLiteral("รหัสสินค้า"), QStringLiteral("V_CODE")},
                                   {QStringLiteral("จำนวน"), QStringLiteral("QTY")},
                                   {QStringLiteral("สถานะ"), QStringLiteral("STK_POST")}},
                                  this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_progress = new QProgressBar(this);
    // A 0..1 range at 0 shows an empty bar until the first progress report sets the real range.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_step1 = new QPushButton(RentalStockText::Step1, this);
    m_step2 = new QPushButton(RentalStockText::Step2, this);
    m_quit = new QPushButton(RentalStockText::Quit, this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_step1);
    buttons->addWidget(m_step2);
    buttons->addStretch();
    buttons->addWidget(m_quit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
    resize(560, 480);

    // Called by the flow during a step. With total 2000 the stride is 5, so the bar moves at 0, 5,
    // 10 … and at 2000; with total 100, total / 400 is 0 and max makes the stride 1, so every step
    // moves it.
    m_flow->progress = [this](qsizetype done, qsizetype total) {
        // A few hundred steps are enough for the bar, however many lines there are.
        if (done % std::max<qsizetype>(1, total / 400) != 0 && done != total)
            return;
        m_progress->setRange(0, int(total));
        m_progress->setValue(int(done));
        // Repaints during the step while keeping clicks and keys queued, so the buttons cannot
        // start another step mid-run.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    connect(m_step1, &QPushButton::clicked, this, &TProcess_Stock_Rent::step1);
    connect(m_step2, &QPushButton::clicked, this, &TProcess_Stock_Rent::step2);
    connect(m_quit, &QPushButton::clicked, this, &QWidget::close);
    refresh();
}

TProcess_Stock_Rent::~TProcess_Stock_Rent() = default;

// The button is disabled before the run, then refresh sets it again from step1Enabled.
void TProcess_Stock_Rent::step1() {
    m_step1->setEnabled(false);
    m_flow->runStep1();
    refresh();
}

void TProcess_Stock_Rent::step2() {
    m_flow->runStep2();
    refresh();
}

// Rebuilds every row from the flow's lines, keyed by the same field names as the grid columns.
void TProcess_Stock_Rent::refresh() {
    QList<QVariantMap> rows;
    rows.reserve(m_flow->lines().size());
    for (const RentalStockLine& l : m_flow->lines())
        rows.append({{QStringLiteral("V_CODE"), l.code},
                     {QStringLiteral("QTY"), l.qty},
                     {QStringLiteral("STK_POST"), l.stkPost}});
    m_model->setRows(std::move(rows));
    m_step1->setEnabled(m_flow->step1Enabled());
    m_step2->setEnabled(m_flow->step2Enabled());
}

// Returns nullptr when open fails; the flow is then destroyed with the unique_ptr, and no window
// is made.
QWidget* createRentalStockAdjustment(const WindowContext& context) {
    auto flow = std::make_unique<RentalStockAdjustment>(context.alias, *context.prompter);
    if (!flow->open())
        return nullptr;
    return new TProcess_Stock_Rent(std::move(flow));
}
