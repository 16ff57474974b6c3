/*
 * Shows a RentalCounter as a window of five stacked pages: entry, customer search, product search,
 * help and reprint. The widgets only forward typing, clicks, Enter and other keys, and focus
 * changes to the counter, which holds all state. Whenever the counter emits changed, refresh
 * copies that whole state back onto the widgets and then places the focus the counter asks for.
 * m_refreshing is set for the length of refresh so that selection and focus changes refresh itself
 * causes are not sent back to the counter. The pages are added in the order of the counter's Page
 * values, because refresh shows page int(c.page()).
 */
#include "trent.h"

#include "rentalhelp.h"

#include "shopcore/foundation/localfiles.h"
#include "shopcore/rentals/rentaltext.h"
#include "shopcore/ui/closewindow.h"

#include <QButtonGroup>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using F = RentalCounter::Focus;

// Both the main Return key and the keypad Enter count as Enter.
bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// Keys that move about the grid rather than open the line panel.
bool isNavigation(const QKeyEvent* key) {
    // Modifier keys pressed alone count as navigation, so holding Shift on the grid does not open
    // the panel. Any other key with Alt or Control held also passes, which leaves Alt combinations
    // to the button mnemonics.
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
        return true;
    default:
        return key->modifiers().testAnyFlags(Qt::AltModifier | Qt::ControlModifier);
    }
}

// Writes only a differing text, so a field the user is typing in keeps its cursor. The blocker
// stops textChanged; textEdited, which the counter listens to, fires only on user edits anyway.
void showText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) {
        const QSignalBlocker block(edit);
        edit->setText(text);
    }
}

// Read-only, right-aligned total fields that the tab order skips; the layout they are added to
// becomes their parent.
QLineEdit* makeDisplay(const char* name) {
    auto* d = new QLineEdit;
    d->setObjectName(QString::fromLatin1(name));
    d->setReadOnly(true);
    d->setFocusPolicy(Qt::NoFocus);
    d->setAlignment(Qt::AlignRight);
    return d;
}

// Common setup of every list on the window: whole rows, one at a time, never edited in place.
QTableView* listView(const char* name) {
    auto* v = new QTableView;
    v->setObjectName(QString::fromLatin1(name));
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    v->horizontalHeader()->setStretchLastSection(true);
    return v;
}

// Skips when there is no model, when the row is out of range (the counter's -1 for no row
// included) or already current. The blocker keeps currentRowChanged from reaching the counter, so
// setting the row the counter asked for is not reported back as a user move.
void selectRow(QTableView* view, int row) {
    if (!view->model() || row < 0 || row >= view->model()->rowCount() ||
        view->currentIndex().row() == row)
        return;
    const QSignalBlocker block(view->selectionModel());
    view->setCurrentIndex(view->model()->index(row, 0));
}

} // namespace

// The page order must match RentalCounter::Page; reprintButton also relies on it. The first
// refresh shows the counter's state before activate has read its settings.
TRent::TRent(std::unique_ptr<RentalCounter> counter, QWidget* parent)
    : QWidget(parent), m_counter(std::move(counter)) {
    setObjectName(QStringLiteral("TRent"));
    setWindowTitle(QStringLiteral("เช่า - คืน"));
    m_pages = new QStackedWidget;
    m_pages->addWidget(buildEntryPage());
    m_pages->addWidget(buildSearchPage(true));
    m_pages->addWidget(buildSearchPage(false));
    m_pages->addWidget(buildHelpPage());
    m_pages->addWidget(buildReprintPage());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pages);
    connect(m_counter.get(), &RentalCounter::changed, this, &TRent::refresh);
    refresh();
}

TRent::~TRent() = default;

// --- building ------------------------------------------------------------------------------

QWidget* TRent::buildCustomerTop() {
    // Builds the top of the entry page: the mode choice, member and item fields, the quantity row
    // and the item hints, connected to the counter.
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* modes = new QGroupBox;
    auto* modeRow = new QHBoxLayout(modes);
    // The button ids 0–2 are cast straight to RentalMode, so the caption order must follow that
    // enum.
    const QString captions[3] = {QStringLiteral("เ&ช่าใหม่"), QStringLiteral("&คืน(ระหว่าง)"),
                                 QStringLiteral("คืนแล้&ว")};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        m_modes[i] = new QRadioButton(captions[i]);
        m_modes[i]->setObjectName(QStringLiteral("mode%1").arg(i));
        group->addButton(m_modes[i], i);
        modeRow->addWidget(m_modes[i]);
    }
    m_modes[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this,
            [this](int id) { m_counter->chooseMode(RentalMode(id)); });
    m_modeLabel = new QLabel;
    m_modeLabel->setObjectName(QStringLiteral("modeLabel"));
    m_big = new QLabel;
    m_big->setObjectName(QStringLiteral("bigTotal"));
    m_big->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont big = m_big->font();
    // Twice the default point size, bold; the mode label uses the same font as the big total.
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    m_big->setFont(big);
    m_modeLabel->setFont(big);
    grid->addWidget(modes, 0, 0, 1, 3);
    grid->addWidget(m_modeLabel, 0, 3);
    grid->addWidget(m_big, 0, 4, 1, 2);

    grid->addWidget(new QLabel(QStringLiteral("รหัสสมาชิก")), 1, 0);
    m_member = new QLineEdit;
    m_member->setObjectName(QStringLiteral("member"));
    m_member->setMaxLength(13);
    grid->addWidget(m_member, 1, 1);
    auto* findMember = new QPushButton(QStringLiteral("ค้นหา"));
    findMember->setObjectName(QStringLiteral("findMember"));
    findMember->setFocusPolicy(Qt::NoFocus);
    // Find buttons take no focus, so clicking one leaves the keyboard in the field the counter
    // expects.
    connect(findMember, &QPushButton::clicked, m_counter.get(), &RentalCounter::openCustomerSearch);
    grid->addWidget(findMember, 1, 2);
    m_name = new QLineEdit;
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setReadOnly(true);
    m_name->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(m_name, 1, 3, 1, 3);
    // The member's address and telephone, wrapped, in as many lines as they take: a fixed box
    // cut the "Tel." line off a long address.
    m_address = new QLabel;
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setWordWrap(true);
    m_address->setTextFormat(Qt::PlainText);
    m_address->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_address->setFrameShape(QFrame::StyledPanel);
    m_address->setFrameShadow(QFrame::Sunken);
    m_address->setBackgroundRole(QPalette::Base);
    m_address->setAutoFillBackground(true);
    m_address->setMargin(4);
    // At least three lines tall, for the address and telephone, plus room for the frame and
    // margin.
    m_address->setMinimumHeight(m_address->fontMetrics().lineSpacing() * 3 + 10);
    grid->addWidget(m_address, 2, 3, 2, 3);

    grid->addWidget(new QLabel(QStringLiteral("รหัสสินค้า")), 2, 0);
    m_item = new QLineEdit;
    m_item->setObjectName(QStringLiteral("item"));
    m_item->setMaxLength(13);
    grid->addWidget(m_item, 2, 1);
    auto* findItem = new QPushButton(QStringLiteral("ค้นหา"));
    findItem->setObjectName(QStringLiteral("findItem"));
    findItem->setFocusPolicy(Qt::NoFocus);
    connect(findItem, &QPushButton::clicked, m_counter.get(), &RentalCounter::openProductSearch);
    grid->addWidget(findItem, 2, 2);
    m_quantityCaption = new QLabel(QStringLiteral("จำนวน"));
    m_quantity = new QLineEdit;
    m_quantity->setObjectName(QStringLiteral("quantity"));
    m_quantity->setMaximumWidth(80);
    auto* quantityRow = new QHBoxLayout;
    quantityRow->addWidget(m_quantityCaption);
    quantityRow->addWidget(m_quantity);
    quantityRow->addStretch();
    auto* help = new QPushButton(QStringLiteral("วิธีใช้"));
    help->setObjectName(QStringLiteral("help"));
    help->setFlat(true);
    help->setFocusPolicy(Qt::NoFocus);
    connect(help, &QPushButton::clicked, m_counter.get(), &RentalCounter::openHelp);
    quantityRow->addWidget(help);
    grid->addLayout(quantityRow, 3, 0, 1, 3);

    auto* hints = new QVBoxLayout;
    // One label per ItemHints entry, kept in m_hints so refresh can show or hide them together.
    for (const QString& text : RentalText::ItemHints) {
        auto* hint = new QLabel(text);
        hint->setObjectName(QStringLiteral("hint"));
        m_hints << hint;
        hints->addWidget(hint);
    }
    grid->addLayout(hints, 4, 0, 1, 6);

    // textEdited fires only on user typing, so the texts refresh writes into these fields are not
    // sent back to the counter.
    connect(m_member, &QLineEdit::textEdited, m_counter.get(), &RentalCounter::setMemberText);
    connect(m_item, &QLineEdit::textEdited, m_counter.get(), &RentalCounter::setItemText);
    connect(m_quantity, &QLineEdit::textEdited, m_counter.get(), &RentalCounter::setQuantityText);
    // The filter turns Enter and focus-in on these three fields into counter calls; see
    // eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(m_member), static_cast<QWidget*>(m_item),
                       static_cast<QWidget*>(m_quantity)})
        w->installEventFilter(this);
    return box;
}

// Builds the totals row and the finish, emergency, print and quit buttons.
QWidget* TRent::buildTotals() {
    auto* box = new QWidget;
    auto* row = new QGridLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    m_amount = makeDisplay("amount");
    m_vat = makeDisplay("vat");
    m_grand = makeDisplay("grand");
    m_copies = makeDisplay("copies");
    m_deposits = makeDisplay("deposits");
    // Each caption sits above its display: row 0 for labels, row 1 for values, columns 0–4.
    const std::pair<QString, QLineEdit*> cells[] = {{QStringLiteral("รวมเงิน"), m_amount},
                                                    {QStringLiteral("VAT 7 %"), m_vat},
                                                    {QStringLiteral("รวมทั้งสิ้น"), m_grand},
                                                    {QStringLiteral("จำนวน"), m_copies},
                                                    {QStringLiteral("มัดจำ"), m_deposits}};
    int column = 0;
    for (const auto& [caption, edit] : cells) {
        row->addWidget(new QLabel(caption), 0, column);
        row->addWidget(edit, 1, column++);
    }
    // No caption yet; refresh sets it from finishCaption each time.
    m_finish = new QPushButton;
    m_finish->setObjectName(QStringLiteral("finish"));
    m_emergency = new QPushButton(QStringLiteral("ฉุกเฉิน"));
    m_emergency->setObjectName(QStringLiteral("emergency"));
    m_print = new QPushButton(QStringLiteral("&พิมพ์"));
    m_print->setObjectName(QStringLiteral("print"));
    m_quit = new QPushButton(QStringLiteral("เลิก"));
    m_quit->setObjectName(QStringLiteral("quit"));
    for (QPushButton* b : {m_finish, m_emergency, m_print, m_quit})
        b->setFocusPolicy(Qt::NoFocus);
    connect(m_finish, &QPushButton::clicked, m_counter.get(), &RentalCounter::finish);
    connect(m_emergency, &QPushButton::clicked, m_counter.get(), &RentalCounter::emergency);
    connect(m_print, &QPushButton::clicked, m_counter.get(), &RentalCounter::print);
    // Closes the window through closeWindowOf rather than this widget's close.
    connect(m_quit, &QPushButton::clicked, this, [this] { closeWindowOf(this); });
    // The picture of the open drawer, from a finish until the next customer.
    m_drawer = new QLabel;
    m_drawer->setObjectName(QStringLiteral("drawerPicture"));
    // Falls back to the DrawerOpened text when the picture file cannot be found.
    const QString picture = LocalFiles::standard().resolve(QStringLiteral("cashdrawer.bmp"));
    if (QFile::exists(picture))
        m_drawer->setPixmap(QPixmap(picture).scaledToHeight(40, Qt::SmoothTransformation));
    else
        m_drawer->setText(RentalText::DrawerOpened);
    // Hidden until refresh shows it from drawerShown.
    m_drawer->hide();
    // After the five cells column is 5: the drawer takes column 5 across both rows, then print
    // goes to 6, finish to 7, emergency to 8 and quit to 9.
    row->addWidget(m_drawer, 0, column, 2, 1);
    row->addWidget(m_print, 1, ++column);
    ++column;
    row->addWidget(m_finish, 1, column++);
    row->addWidget(m_emergency, 1, column++);
    row->addWidget(m_quit, 1, column++);
    return box;
}

// Builds the entry page: customer top, the lines grid with the line panel over it, and the totals.
QWidget* TRent::buildEntryPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildCustomerTop());

    auto* middle = new QWidget;
    auto* stack = new QGridLayout(middle);
    stack->setContentsMargins(0, 0, 0, 0);
    m_grid = listView("lines");
    // The grid shows the counter's own lines model; the window does not keep a copy of the lines.
    m_grid->setModel(m_counter->lines());
    m_grid->horizontalHeader()->setStretchLastSection(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column fits its contents except the name, which takes the spare width.
    m_grid->horizontalHeader()->setSectionResizeMode(RentalLinesModel::Name, QHeaderView::Stretch);
    m_grid->installEventFilter(this);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Moves made by refresh through selectRow are blocked already; this also drops any
                // that happen while refresh runs.
                if (!m_refreshing)
                    m_counter->setCurrentRow(current.row());
            });
    // A single click goes to clickLine with the row; a double click opens the panel.
    connect(m_grid, &QTableView::clicked, this,
            [this](const QModelIndex& index) { m_counter->clickLine(index.row()); });
    connect(m_grid, &QTableView::doubleClicked, m_counter.get(), &RentalCounter::openPanel);
    stack->addWidget(m_grid, 0, 0);
    m_panel = buildPanel();
    // Placed in the same cell as the grid so it floats centred over the list; refresh raises it to
    // stay on top.
    stack->addWidget(m_panel, 0, 0, Qt::AlignCenter);
    layout->addWidget(middle, 1);
    layout->addWidget(buildTotals());
    return page;
}

QFrame* TRent::buildPanel() {
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("linePanel"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    panel->setAutoFillBackground(true);
    auto* grid = new QGridLayout(panel);
    // One caption per panel field, indexed by field number; the array size is PanelFieldCount.
    const QString captions[RentalCounter::PanelFieldCount] = {
        QStringLiteral("รหัสรายการ"),   QStringLiteral("ชื่อรายการ"),   QStringLiteral("จำนวน"),
        QStringLiteral("วันที่เช่า / ยืม"), QStringLiteral("วันครบกำหนด"), QStringLiteral("มัดจำ"),
        QStringLiteral("ราคา"),        QStringLiteral("วันที่คืน"),      QStringLiteral("ถูกปรับ/หน่วย"),
        QStringLiteral("ค่าปรับ"),       QStringLiteral("สถานะ")};
    for (int f = 0; f < RentalCounter::PanelFieldCount; ++f) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("panelField%1").arg(f));
        m_panelEdits[f] = edit;
        // Two columns: the rental on the left, the return on the right.
        const int row = f < RentalCounter::Returned ? f : f - RentalCounter::Returned;
        const int column = f < RentalCounter::Returned ? 0 : 3;
        grid->addWidget(new QLabel(captions[f]), row, column);
        grid->addWidget(edit, row, column + 1);
        edit->installEventFilter(this);
        // Each edit reports its own field index together with the typed text.
        connect(edit, &QLineEdit::textEdited, this,
                [this, f](const QString& text) { m_counter->setPanelText(f, text); });
    }
    // The status field takes a single character.
    m_panelEdits[RentalCounter::Status]->setMaxLength(1);
    // The currency label sits to the right of the fine field, on Fine's row in column 5.
    grid->addWidget(new QLabel(QStringLiteral("บาท")),
                    RentalCounter::Fine - RentalCounter::Returned, 5);
    // The status legend goes on the row below the status field, spanning columns 3–5.
    grid->addWidget(new QLabel(RentalText::StatusLegend),
                    RentalCounter::Status + 1 - RentalCounter::Returned, 3, 1, 3);

    auto* buttons = new QHBoxLayout;
    // Makes a named button that calls the given counter member on click, in the panel's button
    // row.
    const auto button = [&](const QString& caption, const char* name,
                            void (RentalCounter::*act)()) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, m_counter.get(), act);
        buttons->addWidget(b);
        return b;
    };
    m_previous = button(QStringLiteral("<"), "previous", &RentalCounter::previous);
    m_next = button(QStringLiteral(">"), "next", &RentalCounter::next);
    m_edit = button(QStringLiteral("แ&ก้ไข"), "edit", &RentalCounter::edit);
    m_delete = button(QStringLiteral("ล&บ"), "delete", &RentalCounter::remove);
    m_return = button(QStringLiteral("&คืน"), "return", &RentalCounter::returnLine);
    m_cancel = button(QStringLiteral("&ยกเลิก"), "cancel", &RentalCounter::cancel);
    m_save = button(QStringLiteral("บัน&ทึก"), "save", &RentalCounter::save);
    m_close = button(QStringLiteral("&ปิด"), "close", &RentalCounter::closePanel);
    // The buttons go on row Returned, below the left column, whose fields use rows 0 to Returned −
    // 1.
    grid->addLayout(buttons, RentalCounter::Returned, 0, 1, 6);
    return panel;
}

// Builds the customer or product search page from the same widgets and stores them in that kind's
// members; the flag also picks the counter list and calls they are wired to.
QWidget* TRent::buildSearchPage(bool customers) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* choice = new QGroupBox(customers ? QStringLiteral("  ค้นหาลูกค้าโดย  ")
                                           : QStringLiteral("  ค้นหาสินค้าโดย  "));
    auto* choiceRow = new QHBoxLayout(choice);
    auto* byCode = new QRadioButton(QStringLiteral("โดยรหัส"));
    auto* byName = new QRadioButton(QStringLiteral("โดยชื่อ"));
    // Searching by code is checked first; refresh then sets the real choice from the counter.
    byCode->setChecked(true);
    choiceRow->addWidget(byCode);
    choiceRow->addWidget(byName);
    auto* search = new QLineEdit;
    search->setObjectName(customers ? QStringLiteral("customerSearch")
                                    : QStringLiteral("productSearch"));
    auto* grid = listView(customers ? "customerList" : "productList");
    auto* back = new QPushButton(QStringLiteral("กลับ"));
    back->setObjectName(customers ? QStringLiteral("customerBack") : QStringLiteral("productBack"));
    auto* top = new QHBoxLayout;
    top->addWidget(choice);
    top->addWidget(search, 1);
    top->addWidget(back);
    layout->addLayout(top);
    layout->addWidget(grid, 1);
    // Enter in the search field is handled in eventFilter.
    search->installEventFilter(this);

    RentalCounter* c = m_counter.get();
    if (customers) {
        m_customerByCode = byCode;
        m_customerByName = byName;
        m_customerSearch = search;
        m_customerGrid = grid;
        m_customerBack = back;
        grid->setModel(c->customerList());
        // Only the by-name radio is connected: switching the pair toggles it in both directions,
        // and its checked state is passed on.
        connect(byName, &QRadioButton::toggled, c, &RentalCounter::customerSearchBy);
        connect(search, &QLineEdit::textEdited, c, &RentalCounter::setCustomerSearchText);
        connect(grid, &QTableView::clicked, c,
                [c](const QModelIndex& i) { c->customerSearchClick(i.row()); });
        connect(back, &QPushButton::clicked, c, &RentalCounter::customerSearchBack);
    } else {
        m_productByCode = byCode;
        m_productByName = byName;
        m_productSearch = search;
        m_productGrid = grid;
        m_productBack = back;
        grid->setModel(c->productList());
        connect(byName, &QRadioButton::toggled, c, &RentalCounter::productSearchBy);
        connect(search, &QLineEdit::textEdited, c, &RentalCounter::setProductSearchText);
        connect(grid, &QTableView::clicked, c,
                [c](const QModelIndex& i) { c->productSearchClick(i.row()); });
        connect(back, &QPushButton::clicked, c, &RentalCounter::productSearchBack);
    }
    return page;
}

// A read-only page holding RentalCounterHelpText and a button back to the counter.
QWidget* TRent::buildHelpPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("helpText"));
    text->setReadOnly(true);
    text->setPlainText(RentalCounterHelpText());
    m_helpBack = new QPushButton(QStringLiteral("กลับหน้าหลัก"));
    m_helpBack->setObjectName(QStringLiteral("helpBack"));
    connect(m_helpBack, &QPushButton::clicked, m_counter.get(), &RentalCounter::helpBack);
    layout->addWidget(text, 1);
    layout->addWidget(m_helpBack, 0, Qt::AlignLeft);
    return page;
}

// Builds the reprint page: the sort choice, the reprint list and the reprint buttons.
QWidget* TRent::buildReprintPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* choice = new QGroupBox(QStringLiteral("  จัดเรียงโดย  "));
    auto* choiceRow = new QHBoxLayout(choice);
    auto* group = new QButtonGroup(this);
    const QString captions[4] = {QStringLiteral("ใบเช่า"), QStringLiteral("ใบคืน"),
                                 QStringLiteral("วันที่เช่า"), QStringLiteral("วันที่คืน")};
    // The button ids 0–3 are cast to ReprintOrder, so the caption order must follow that enum.
    for (int i = 0; i < 4; ++i) {
        m_orders[i] = new QRadioButton(captions[i]);
        m_orders[i]->setObjectName(QStringLiteral("order%1").arg(i));
        group->addButton(m_orders[i], i);
        choiceRow->addWidget(m_orders[i]);
    }
    m_orders[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this,
            [this](int id) { m_counter->chooseReprintOrder(ReprintOrder(id)); });
    m_reprintGrid = listView("reprintList");
    m_reprintGrid->setModel(m_counter->reprintList());
    // Row changes made by refresh are not reported back, as on the lines grid.
    connect(m_reprintGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!m_refreshing)
                    m_counter->setReprintRow(current.row());
            });
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const QString& caption, const char* name,
                            void (RentalCounter::*act)()) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, m_counter.get(), act);
        buttons->addWidget(b);
    };
    button(QStringLiteral("พิมพ์ใบเช่า"), "reprintRent", &RentalCounter::reprintRentSlip);
    button(QStringLiteral("พิมพ์ใบคืน"), "reprintReturn", &RentalCounter::reprintReturnSlip);
    buttons->addStretch();
    button(QStringLiteral("กลับหน้าหลัก"), "reprintBack", &RentalCounter::reprintBack);
    layout->addWidget(choice);
    layout->addWidget(m_reprintGrid, 1);
    layout->addLayout(buttons);
    return page;
}

// --- finding widgets (tests) ---------------------------------------------------------------

QPushButton* TRent::panelButton(const char* name) const {
    // Searches only the panel's children, so a name also used on another page is not found there.
    return m_panel->findChild<QPushButton*>(QString::fromLatin1(name));
}

QPushButton* TRent::reprintButton(const char* name) const {
    // Assumes the reprint page sits at index Page::Reprint of the stack.
    return m_pages->widget(int(RentalCounter::Page::Reprint))
        ->findChild<QPushButton*>(QString::fromLatin1(name));
}

// Searches the whole window and returns the first line edit with that object name, or nullptr.
QLineEdit* TRent::display(const char* name) const {
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

// --- events --------------------------------------------------------------------------------

void TRent::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The first activation reads the settings; coming back to the window reads nothing.
    if (m_activated)
        return;
    // Set before activate, so later shows skip both activate and this extra refresh.
    m_activated = true;
    m_counter->activate();
    // activate may change state without emitting changed, so the widgets are refreshed directly.
    refresh();
}

bool TRent::eventFilter(QObject* watched, QEvent* event) {
    // Focus-in on a tracked widget is reported as a focus move; during refresh it is ignored,
    // because there the focus follows the counter rather than the user.
    if (event->type() == QEvent::FocusIn && !m_refreshing) {
        if (watched == m_member)
            m_counter->focusMoved(F::Member);
        else if (watched == m_item)
            m_counter->focusMoved(F::Item);
        else if (watched == m_grid)
            m_counter->focusMoved(F::Grid);
        else
            for (int f = 0; f < RentalCounter::PanelFieldCount; ++f)
                if (watched == m_panelEdits[f])
                    m_counter->panelFocused(f);
        // Focus events always go on to the widget.
        return false;
    }
    // Everything other than focus-in and key presses gets the default handling.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // On the grid, navigation keys act normally; any other key opens the panel and is consumed.
    if (watched == m_grid) {
        if (isNavigation(key))
            return false;
        m_counter->openPanel();
        return true;
    }
    // A single-character key in the item field is offered to itemKey first; it is consumed only
    // when itemKey returns true.
    if (watched == m_item && key->text().size() == 1 && m_counter->itemKey(key->text().at(0)))
        return true;
    // Other keys reach the field for ordinary typing.
    if (!isEnter(key))
        return false;
    // Enter on each watched field goes to that field's counter action; panel fields pass their
    // index.
    if (watched == m_member)
        m_counter->enterMember();
    else if (watched == m_item)
        m_counter->enterItem();
    else if (watched == m_quantity)
        m_counter->enterQuantity();
    else if (watched == m_customerSearch)
        m_counter->customerSearchEnter();
    else if (watched == m_productSearch)
        return true; // the item search field has no Enter of its own
    else
        for (int f = 0; f < RentalCounter::PanelFieldCount; ++f)
            if (watched == m_panelEdits[f])
                m_counter->panelEnter(f);
    // Enter is consumed in every case, so the field itself never acts on it.
    return true;
}

// --- showing the counter -------------------------------------------------------------------

QWidget* TRent::focusWidget(RentalCounter::Focus focus) const {
    // Maps the counter's focus value to a widget; PanelField uses the field index the counter
    // names.
    switch (focus) {
    case F::Member:
        return m_member;
    case F::Item:
        return m_item;
    case F::Quantity:
        return m_quantity;
    case F::PanelField:
        return m_panelEdits[m_counter->panelFocusField()];
    case F::PanelEdit:
        return m_edit;
    case F::PanelReturn:
        return m_return;
    case F::CustomerSearchField:
        return m_customerSearch;
    case F::CustomerBack:
        return m_customerBack;
    case F::ProductSearchField:
        return m_productSearch;
    case F::ProductBack:
        return m_productBack;
    case F::HelpBack:
        return m_helpBack;
    case F::Grid:
        return m_grid;
    case F::ReprintGrid:
        return m_reprintGrid;
    }
    // Reached only for a value outside the cases above.
    return nullptr;
}

// Moves focus only when the target is enabled and not already focused, so repeated refreshes do
// not refire focus events.
void TRent::applyFocus() {
    QWidget* target = focusWidget(m_counter->focus());
    if (target && target->isEnabled() && !target->hasFocus())
        target->setFocus(Qt::OtherFocusReason);
}

void TRent::refresh() {
    // Set for the whole method, so selection and focus changes made below are not fed back to the
    // counter.
    m_refreshing = true;
    RentalCounter& c = *m_counter;
    // Page order in the stack equals the Page enum values.
    m_pages->setCurrentIndex(int(c.page()));
    {
        // Checking the radio for the counter's mode must not count as a new choice of mode.
        const QSignalBlocker block(m_modes[int(c.mode())]);
        m_modes[int(c.mode())]->setChecked(true);
    }
    for (QRadioButton* mode : m_modes)
        mode->setEnabled(c.isActive() && c.modeEnabled());
    m_modeLabel->setText(c.modeLabel());

    showText(m_member, c.memberText());
    m_member->setReadOnly(!c.memberEditable());
    showText(m_name, c.customerName());
    // Rewritten only on change, to avoid relaying out the wrapped label on every refresh.
    if (m_address->text() != c.addressLines().join(QLatin1Char('\n')))
        m_address->setText(c.addressLines().join(QLatin1Char('\n')));
    showText(m_item, c.itemText());
    m_item->setReadOnly(!c.itemEditable());
    for (QLabel* hint : m_hints)
        hint->setVisible(c.hintsVisible());
    showText(m_quantity, c.quantityText());
    // The quantity field and its caption are shown or hidden together.
    m_quantity->setVisible(c.quantityVisible());
    m_quantityCaption->setVisible(c.quantityVisible());
    m_quantity->setReadOnly(!c.quantityEditable());

    const RentalCounter::Displays& d = c.displays();
    showText(m_amount, d.amount);
    showText(m_vat, d.vat);
    showText(m_grand, d.grand);
    showText(m_copies, d.copies);
    showText(m_deposits, d.deposits);
    m_big->setText(d.big);
    m_finish->setText(c.finishCaption());
    m_finish->setEnabled(c.finishEnabled());
    m_quit->setEnabled(c.quitEnabled());
    m_emergency->setVisible(c.emergencyVisible());
    m_emergency->setEnabled(c.emergencyEnabled());
    m_drawer->setVisible(c.drawerShown());

    m_grid->setEnabled(c.gridEnabled());
    // Follows the counter's row; -1 or an out-of-range row leaves the grid's current row as it is.
    selectRow(m_grid, c.currentRow());

    m_panel->setVisible(c.panelVisible());
    // Kept above the grid that shares its cell.
    m_panel->raise();
    for (int f = 0; f < RentalCounter::PanelFieldCount; ++f) {
        showText(m_panelEdits[f], c.panelText(f));
        m_panelEdits[f]->setReadOnly(!c.panelEditable(f));
    }
    const RentalCounter::PanelButtons& b = c.panelButtons();
    m_edit->setEnabled(b.edit);
    m_delete->setEnabled(b.remove);
    m_return->setEnabled(b.returnLine);
    m_cancel->setEnabled(b.cancel);
    m_save->setEnabled(b.save);
    m_close->setEnabled(b.close);
    // Previous and next work only while browsing lines, not while a line is being edited.
    m_previous->setEnabled(b.move && c.panelState() == RentalCounter::PanelState::Browse);
    m_next->setEnabled(b.move && c.panelState() == RentalCounter::PanelState::Browse);

    {
        // Both by-name radios are blocked because their toggled signal is wired to the counter;
        // the by-code radios have no connection.
        const QSignalBlocker a(m_customerByName), z(m_productByName);
        m_customerByName->setChecked(c.customerSearchByName());
        m_customerByCode->setChecked(!c.customerSearchByName());
        m_productByName->setChecked(c.productSearchByName());
        m_productByCode->setChecked(!c.productSearchByName());
    }
    showText(m_customerSearch, c.customerSearchText());
    showText(m_productSearch, c.productSearchText());
    selectRow(m_customerGrid, c.customerSearchRow());
    selectRow(m_productGrid, c.productSearchRow());
    {
        // As with the modes, checking the counter's order must not count as a new choice.
        const QSignalBlocker block(m_orders[int(c.reprintOrder())]);
        m_orders[int(c.reprintOrder())]->setChecked(true);
    }
    selectRow(m_reprintGrid, c.reprintRow());

    // Focus comes last, after every widget is enabled, shown and on the right page, since
    // applyFocus skips disabled targets.
    applyFocus();
    m_refreshing = false;
}
