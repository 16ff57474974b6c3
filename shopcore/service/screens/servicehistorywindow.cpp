/*
 * Implements three service history look-ups (by serial, by customer and by part), which differ
 * only in captions, grid columns and whether the condition, fault and remark boxes exist. A search
 * runs ServiceHistoryRules on the typed text and shows the rows found. The list page reads every
 * entry in pages of ListPageRows as its grid is scrolled to the bottom, and taking a row there
 * copies its search field back and searches it. All reads go through db(), which opens the
 * connection on demand; a StoreError drops it and is reported through the prompter, so the next
 * read reconnects.
 */
#include "servicehistorywindow.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/print/cellstyle.h"
#include "shopcore/print/preview/printentrypoints.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/reports/screens/reportrowsmodel.h"
#include "shopcore/ui/windowcontext.h"
#include "shopcore/ui/windowfit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using ServiceHistory::Kind;

// Per-kind texts: found drives the search page grid, and listed drives the list page grid.
struct Captions {
    QString title;
    QString searchLabel;
    QList<ReportGridColumn> found;
    QList<ReportGridColumn> listed;
};

// Parts get seven found columns (code, name, quantity, unit, price, job number, date used) and
// three listed ones; serial and customer look-ups share five found and four listed columns and
// differ only in title and search label.
Captions captionsOf(Kind kind) {
    const ReportGridColumn number{QStringLiteral("เลขที่ใบรับซ่อม"), QStringLiteral("SERV_NO")};
    if (kind == Kind::Part) {
        const ReportGridColumn code{QStringLiteral("รหัสอะไหล่"), QStringLiteral("SPR_NO")};
        const ReportGridColumn name{QStringLiteral("ชื่ออะไหล่"), QStringLiteral("DESCRIP")};
        return {QStringLiteral("ประวัติการใช้อะไหล่ ( โดยรหัสอะไหล่)"),
                QStringLiteral("รหัสอะไหล่ ที่ต้องการค้นหา"),
                {code,
                 name,
                 {QStringLiteral("จำนวน"), QStringLiteral("QTY"), NumberMask},
                 {QStringLiteral("หน่วย"), QStringLiteral("U_NAME")},
                 {QStringLiteral("ราคา"), QStringLiteral("P_PERU"), AmountMask},
                 number,
                 {QStringLiteral("วันที่ใช้"), QStringLiteral("SERV_DATE")}},
                {code, name, number}};
    }
    const ReportGridColumn customer{QStringLiteral("ชื่อลูกค้า"), QStringLiteral("CUST_NAME")};
    const ReportGridColumn serial{QStringLiteral("หมายเลขเครื่อง / SN"), QStringLiteral("SER_NO1")};
    return {kind == Kind::Serial ? QStringLiteral("ประวัติการซ่อม ( โดยเลขทะเบียน หรือ SN)")
                                 : QStringLiteral("ประวัติการซ่อม ( โดยชื่อลูกค้า)"),
            kind == Kind::Serial ? QStringLiteral("เลขทะเบียน / SN ที่ต้องการค้นหา")
                                 : QStringLiteral("ชื่อลูกค้า ที่ต้องการค้นหา"),
            {number,
             {QStringLiteral("วันที่ซ่อม"), QStringLiteral("SERV_DATE")},
             customer,
             serial,
             {QStringLiteral("ส่งคืนให้ลูกค้า"), QStringLiteral("RECV_DATE")}},
            {number, {QStringLiteral("รหัสลูกค้า"), QStringLiteral("CUST_NO")}, customer, serial}};
}

// Makes a read-only grid that selects one whole row at a time; each row is the font height plus 6
// pixels, e.g. 20 for a 14-pixel font, and the last column stretches.
QTableView* gridOf(ReportRowsModel* model, QWidget* parent, const QString& name) {
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setStretchLastSection(true);
    keepHeadingsWhole(view);
    return view;
}

} // namespace

ServiceHistoryWindow::ServiceHistoryWindow(Kind kind, const AliasEntry& alias, Prompter& prompter,
                                           QWidget* parent)
    : QWidget(parent), m_kind(kind), m_alias(alias), m_prompter(prompter) {
    const Captions captions = captionsOf(kind);
    setObjectName(kind == Kind::Part     ? QStringLiteral("partsHistory")
                  : kind == Kind::Serial ? QStringLiteral("serialHistory")
                                         : QStringLiteral("customerHistory"));
    setWindowTitle(captions.title);
    m_pages = new QStackedWidget(this);

    // The search page.
    auto* searchPage = new QWidget(m_pages);
    m_search = new QLineEdit(searchPage);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setMinimumWidth(260);
    // Enter runs the search; its bool result is dropped here.
    connect(m_search, &QLineEdit::returnPressed, this, &ServiceHistoryWindow::search);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(captions.searchLabel, searchPage));
    searchRow->addWidget(m_search);
    searchRow->addStretch();
    m_foundModel = new ReportRowsModel(captions.found, this);
    m_foundGrid = gridOf(m_foundModel, searchPage, QStringLiteral("found"));
    // Moving the current row refills the detail boxes.
    connect(m_foundGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ServiceHistoryWindow::showDetails);
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(m_foundGrid, 1);
    // Only job look-ups carry the condition, fault and remark boxes; for parts m_details stays
    // empty, so showDetails changes nothing and detail() gives nullptr.
    if (kind != Kind::Part) {
        auto* details = new QGridLayout;
        const QList<QPair<QString, QString>> fields = {
            {QStringLiteral("STATUS"), QStringLiteral("สภาพ")},
            {QStringLiteral("DAMAGE"), QStringLiteral("อาการเสีย")},
            {QStringLiteral("REM"), QStringLiteral("หมายเหตุ")}};
        for (int i = 0; i < fields.size(); ++i) {
            auto* box = new QPlainTextEdit(searchPage);
            box->setObjectName(fields[i].first);
            box->setReadOnly(true);
            box->setTabChangesFocus(true);
            // Two text lines plus 12 pixels, e.g. 40 for a 14-pixel font.
            box->setFixedHeight(box->fontMetrics().height() * 2 + 12);
            details->addWidget(new QLabel(fields[i].second, searchPage), i, 0);
            details->addWidget(box, i, 1);
            // The field name is kept with its box so showDetails can read the same key from the
            // row.
            m_details.append({fields[i].first, box});
        }
        searchLayout->addLayout(details);
    }
    m_list = new QPushButton(QStringLiteral("ดูทั้งหมด"), searchPage);
    m_list->setObjectName(QStringLiteral("listButton"));
    m_print = new QPushButton(QStringLiteral("พิมพ์"), searchPage);
    m_print->setObjectName(QStringLiteral("printButton"));
    // Printing stays off until a search finds rows.
    m_print->setEnabled(false);
    m_close = new QPushButton(QStringLiteral("เลิก"), searchPage);
    m_close->setObjectName(QStringLiteral("closeButton"));
    connect(m_list, &QPushButton::clicked, this, &ServiceHistoryWindow::showList);
    connect(m_print, &QPushButton::clicked, this, &ServiceHistoryWindow::print);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {m_list, m_print, m_close})
        buttons->addWidget(b);
    searchLayout->addLayout(buttons);

    // The list page: every entry, read a page at a time as the grid scrolls down.
    auto* listPage = new QWidget(m_pages);
    m_listModel = new ReportRowsModel(captions.listed, this);
    m_listGrid = gridOf(m_listModel, listPage, QStringLiteral("listed"));
    connect(m_listGrid, &QTableView::doubleClicked, this, &ServiceHistoryWindow::takeListed);
    // Reaching the bottom of the scroll range asks for the next page; loadMore ignores the call
    // once the last page is in or a read has failed.
    connect(m_listGrid->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (value >= m_listGrid->verticalScrollBar()->maximum())
            loadMore();
    });
    m_back = new QPushButton(QStringLiteral("กลับ"), listPage);
    m_back->setObjectName(QStringLiteral("backButton"));
    // Back shares takeListed, so leaving the list while a row is current also searches that row.
    connect(m_back, &QPushButton::clicked, this, &ServiceHistoryWindow::takeListed);
    auto* listButtons = new QHBoxLayout;
    listButtons->addStretch();
    listButtons->addWidget(m_back);
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->addWidget(m_listGrid, 1);
    listLayout->addLayout(listButtons);

    // The add order fixes the page indexes, search page 0 and list page 1, which showList,
    // takeListed, print and showsList rely on.
    m_pages->addWidget(searchPage);
    m_pages->addWidget(listPage);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    resize(820, 520);
    m_search->setFocus();
}

// Closing the window closes its connection.
ServiceHistoryWindow::~ServiceHistoryWindow() = default;

// Opens the connection under the name service_history on first use, and again after failed() has
// dropped it.
QSqlDatabase ServiceHistoryWindow::db() {
    if (!m_connection)
        m_connection = std::make_unique<Connection>(m_alias, QStringLiteral("service_history"));
    return m_connection->db();
}

void ServiceHistoryWindow::failed(const StoreError& e) {
    // The next step opens the store anew.
    m_connection.reset();
    m_prompter.information(UserMessage(e));
}

// Returns false when the store read throws, leaving the previous result, grid and m_searched
// untouched; a null result counts as no rows.
bool ServiceHistoryWindow::search() {
    ReportParameters p;
    p.pick = m_search->text();
    try {
        const auto found = ServiceHistoryRules(m_kind).compute(db(), p, nullptr);
        m_found = found ? *found : ReportResult();
    } catch (const StoreError& e) {
        failed(e);
        return false;
    }
    // Recorded only after a successful read, so print titles the report with the text that
    // produced m_found rather than whatever is typed later.
    m_searched = p.pick;
    m_foundModel->setRows(m_found.rows);
    m_foundGrid->resizeColumnsToContents();
    if (!m_found.rows.isEmpty())
        m_foundGrid->setCurrentIndex(m_foundModel->index(0, 0));
    // Called directly so the boxes are refreshed, or cleared when nothing was found, whether or
    // not a row-change signal fired.
    showDetails();
    m_print->setEnabled(!m_found.rows.isEmpty());
    return true;
}

void ServiceHistoryWindow::showDetails() {
    const QModelIndex current = m_foundGrid->currentIndex();
    // With no current row the map is empty and every box is cleared; a field missing from the row
    // also shows empty.
    const QVariantMap row = current.isValid() ? m_foundModel->row(current.row()) : QVariantMap();
    for (const auto& [field, box] : m_details)
        box->setPlainText(row.value(field).toString());
}

void ServiceHistoryWindow::showList() {
    // Each visit starts from an empty grid and no last key, and m_listMore must be set before
    // loadMore, or loadMore returns at once.
    m_listModel->setRows({});
    m_listLast = QVariant();
    m_listMore = true;
    loadMore();
    m_listGrid->resizeColumnsToContents();
    if (m_listModel->rowCount() > 0)
        m_listGrid->setCurrentIndex(m_listModel->index(0, 0));
    m_pages->setCurrentIndex(1);
    m_listGrid->setFocus();
}

void ServiceHistoryWindow::loadMore() {
    if (!m_listMore)
        return;
    try {
        const ServiceHistory::ListPage page =
            ServiceHistory::List(db(), m_kind, m_listLast, ListPageRows);
        m_listModel->appendRows(page.rows);
        m_listLast = page.last;
        m_listMore = page.more;
    } catch (const StoreError& e) {
        // Stopping here keeps the scroll handler from retrying the failing read on every scroll
        // step.
        m_listMore = false;
        failed(e);
    }
}

void ServiceHistoryWindow::takeListed() {
    const QModelIndex current = m_listGrid->currentIndex();
    if (current.isValid()) {
        // Copies the current row's value of the kind's search field into the box and searches it;
        // the search result is not checked, and the search page is shown either way.
        m_search->setText(
            m_listModel->row(current.row()).value(ServiceHistory::SearchField(m_kind)).toString());
        search();
    }
    m_pages->setCurrentIndex(0);
    m_search->setFocus();
}

void ServiceHistoryWindow::print() {
    // Nothing is printed without rows, and the button is disabled in that case too.
    if (m_found.rows.isEmpty())
        return;
    previewReport(this, m_prompter,
                  layoutReport(ServiceHistoryReport(m_kind, m_searched, m_found)));
    // Returns to the search page after the preview.
    m_pages->setCurrentIndex(0);
}

bool ServiceHistoryWindow::showsList() const {
    return m_pages->currentIndex() == 1;
}

// Linear look-up by field name; gives nullptr for an unknown name and always for parts.
QPlainTextEdit* ServiceHistoryWindow::detail(const QString& field) const {
    for (const auto& [name, box] : m_details)
        if (name == field)
            return box;
    return nullptr;
}

// Counts the rows loaded so far, not every entry in the store.
int ServiceHistoryWindow::listedRows() const {
    return m_listModel->rowCount();
}

// The three factories differ only in the kind, and each dereferences the context's prompter, which
// must be set.
QWidget* createSerialHistoryWindow(const WindowContext& c) {
    return new ServiceHistoryWindow(Kind::Serial, c.alias, *c.prompter);
}

QWidget* createCustomerHistoryWindow(const WindowContext& c) {
    return new ServiceHistoryWindow(Kind::Customer, c.alias, *c.prompter);
}

QWidget* createPartsHistoryWindow(const WindowContext& c) {
    return new ServiceHistoryWindow(Kind::Part, c.alias, *c.prompter);
}
