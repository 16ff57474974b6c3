/*
 * Builds the product search window around a ProductSearch that holds the search state and the
 * result model; the window forwards user input to it and reflects its signals back. The mode and
 * sort radio buttons, the entry and clicks in the grid each call one ProductSearch method. In
 * return, textChanged, modeChanged and focusEntry set the entry text, check the mode button,
 * relabel the entry and move focus. The print button is enabled only once setListPrinter has
 * supplied a printer and the search reports a chosen mode. activate() runs last, after every
 * connection, so any signal it emits reaches the widgets.
 */
#include "productsearchscreen.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/registers/productsearch.h"
#include "shopcore/ui/closewindow.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

// With a parent, the Qt::Window flag keeps the screen a separate top-level window instead of a
// child drawn inside the parent.
ProductSearchScreen::ProductSearchScreen(const QSqlDatabase& db, Prompter& prompter,
                                         QWidget* parent, ProductSource source)
    : QWidget(parent, parent ? Qt::Window : Qt::WindowFlags()),
      m_search(std::make_unique<ProductSearch>(db, prompter, source)) {
    // The object name tells the rental screen from the retail one when looked up through
    // objectName.
    setObjectName(source == ProductSource::Rental ? QStringLiteral("rentalItemSearch")
                                                  : QStringLiteral("productSearch"));
    setWindowTitle(QStringLiteral(" ค้นหาอะไหล่"));

    auto* modesBox = new QGroupBox(QStringLiteral("ค้นหาโดย"), this);
    auto* modesLayout = new QHBoxLayout(modesBox);
    m_modes = new QButtonGroup(this);
    const QStringList modes = ProductSearch::modeCaptions();
    // Mode buttons get ids from 1 (the second caption gets id 2), so an idClicked id converts
    // straight to ProductSearch::Mode and followMode finds the button by int(mode). No button has
    // id 0, so a mode of 0 checks nothing there.
    for (int i = 0; i < modes.size(); ++i) {
        auto* b = new QRadioButton(modes[i], modesBox);
        b->setObjectName(QStringLiteral("mode%1").arg(i + 1));
        m_modes->addButton(b, i + 1);
        modesLayout->addWidget(b);
    }
    auto* sortsBox = new QGroupBox(QStringLiteral("จัด เรียงโดย"), this);
    auto* sortsLayout = new QHBoxLayout(sortsBox);
    m_sorts = new QButtonGroup(this);
    const QStringList sorts = ProductSearch::sortCaptions();
    // Sort ids start at 0, and only id 0 means by name; every other id maps to by code in the
    // idClicked handler below.
    for (int i = 0; i < sorts.size(); ++i) {
        auto* b = new QRadioButton(sorts[i], sortsBox);
        b->setObjectName(i == 0 ? QStringLiteral("sortByName") : QStringLiteral("sortByCode"));
        m_sorts->addButton(b, i);
        sortsLayout->addWidget(b);
    }
    // setChecked does not emit idClicked, so this only marks the first sort on screen and calls
    // nothing on the search.
    m_sorts->button(0)->setChecked(true);

    m_label = new QLabel(this);
    m_entry = new QLineEdit(this);
    m_entry->setObjectName(QStringLiteral("searchEntry"));
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("resultGrid"));
    // The grid only views the search's model; the search keeps ownership of it, which is why the
    // destructor deletes the grid early.
    m_grid->setModel(m_search->model());
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(ProductSearchModel::Code, 140);
    m_grid->setColumnWidth(ProductSearchModel::Name, 280);
    m_print = new QPushButton(QStringLiteral("พิมพ์"), this);
    m_print->setObjectName(QStringLiteral("printButton"));
    m_print->setEnabled(false);
    auto* close = new QPushButton(QStringLiteral("เ&ลิก"), this);
    close->setObjectName(QStringLiteral("closeButton"));

    auto* entryRow = new QHBoxLayout;
    entryRow->addWidget(m_label);
    entryRow->addWidget(m_entry, 1);
    auto* choices = new QHBoxLayout;
    choices->addWidget(modesBox, 1);
    choices->addWidget(sortsBox);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_print);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(entryRow);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    // The lambdas capture the raw ProductSearch pointer. It lives as long as m_search, which the
    // window owns, and each connection has this window as its context, so the connections end with
    // the window.
    ProductSearch* s = m_search.get();
    connect(m_modes, &QButtonGroup::idClicked, this,
            [s](int id) { s->setMode(ProductSearch::Mode(id)); });
    connect(m_sorts, &QButtonGroup::idClicked, this, [s](int id) {
        s->setSort(id == 0 ? ProductSearch::Sort::ByName : ProductSearch::Sort::ByCode);
    });
    connect(m_entry, &QLineEdit::textEdited, this, [s](const QString& t) { s->setText(t); });
    connect(m_entry, &QLineEdit::returnPressed, this, [s] { s->enter(); });
    connect(m_grid, &QTableView::clicked, this,
            [s](const QModelIndex& i) { s->cellClicked(i.row(), i.column()); });
    connect(m_grid, &QTableView::doubleClicked, this,
            [s](const QModelIndex& i) { s->rowDoubleClicked(i.row()); });
    // setText does not emit textEdited, so text pushed from the search does not loop back into
    // ProductSearch::setText.
    connect(s, &ProductSearch::textChanged, m_entry, &QLineEdit::setText);
    connect(s, &ProductSearch::modeChanged, this, &ProductSearchScreen::followMode);
    connect(s, &ProductSearch::focusEntry, this, [this] { m_entry->setFocus(); });
    // Without a printer the click does nothing, although followMode keeps the button disabled in
    // that case.
    connect(m_print, &QPushButton::clicked, this, [this] {
        if (m_printer)
            m_printer(*m_search);
    });
    connect(close, &QPushButton::clicked, this, [this] { closeWindowOf(this); });

    m_search->activate();
}

// Members are destroyed before the QWidget base deletes its children, so the search and its model
// would go before the grid. Deleting the grid here first keeps the view from outliving the model
// it shows.
ProductSearchScreen::~ProductSearchScreen() {
    delete m_grid; // its model belongs to the search
}

void ProductSearchScreen::adoptConnection(std::unique_ptr<Connection> connection) {
    m_connection = std::move(connection);
}

// followMode runs at once, so the print button reflects the new printer without waiting for a mode
// change. An empty function leaves the button disabled.
void ProductSearchScreen::setListPrinter(std::function<void(const ProductSearch&)> print) {
    m_printer = std::move(print);
    followMode();
}

// Runs on every modeChanged and whenever a printer is set. It re-checks the mode button, relabels
// the entry and decides whether printing is offered.
void ProductSearchScreen::followMode() {
    if (QAbstractButton* b = m_modes->button(int(m_search->mode())))
        b->setChecked(true);
    m_label->setText(m_search->entryLabel());
    m_print->setEnabled(m_search->modeChosen() && bool(m_printer));
}
