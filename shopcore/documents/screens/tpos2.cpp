/*
 * Builds the till's sale screen around the PosSale it owns and acts only as that sale's view and
 * keyboard: every field edit, Enter, Escape, F-key and click is forwarded to a PosSale slot, and
 * PosSale's changed signal runs refresh(), which copies the sale's texts, totals and visibility
 * flags back onto the widgets. refresh() ends in applyFocus(), so the sale decides where the
 * cursor goes after each step. The widget's event filter does the key routing that signals cannot:
 * Escape in any field, Enter in the grids and combo, F9/F10 in the received field, and
 * product-code keys. The sale is activated once, on the first show, and that is when the product
 * search model and the salesperson names arrive. Returns open in a TillReturnWindow, at most one
 * at a time.
 */
#include "tpos2.h"
#include "showtext.h"
#include "tillreturnwindow.h"

#include "shopcore/print/qrsymbol.h"
#include "shopcore/registers/partytexts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Accepts both the main Return key and the keypad Enter key, so either one confirms a grid row or
// the salesperson.
bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// The keypad flag is masked off before the check, so a keypad Escape still counts; Escape held
// with Shift, Ctrl or Alt does not count.
bool isEscape(const QKeyEvent* key) {
    return key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == 0;
}

// Does nothing when the view has no model yet (the search grid before activation) or when the row
// is out of range. A row of -1 from an empty model therefore leaves the view untouched.
void selectRow(QTableView* view, int row) {
    if (view->model() && row >= 0 && row < view->model()->rowCount())
        view->setCurrentIndex(view->model()->index(row, 0));
}

} // namespace

// The panels are built top to bottom, and each build step stores its widgets in members. That is
// why connectFields() and refresh() can only run after every build call has returned.
Tpos2::Tpos2(std::unique_ptr<PosSale> sale, const LocalFiles& files, QWidget* parent)
    : QWidget(parent), m_sale(std::move(sale)), m_files(files) {
    setObjectName(QStringLiteral("Tpos2"));
    // The title depends only on whether kind() returns 2.
    setWindowTitle(m_sale->kind() == 2 ? QStringLiteral("ขาย / จำหน่าย (POS) ภาษีมูลค่าเพิ่ม")
                                       : QStringLiteral("ขาย / จำหน่าย (POS) ภาษีเหมาจ่าย"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildCustomer());
    layout->addWidget(buildEntry());
    layout->addWidget(buildCustomerList());
    layout->addWidget(buildSearch());

    auto* middle = new QHBoxLayout;
    m_lines = new QTableView;
    m_lines->setObjectName(QStringLiteral("lines"));
    // The lines grid shows the sale's own model directly, so rows added by the sale appear without
    // any copy here.
    m_lines->setModel(m_sale->lines());
    m_lines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lines->verticalHeader()->hide();
    // The figures take what they need, the code thirteen digits, the name the rest.
    m_lines->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Fixed columns are not measured by the header, so fitCodeColumn() must set their widths, both
    // on each show and when the grid's font or style changes.
    m_lines->horizontalHeader()->setSectionResizeMode(PosLinesModel::Code, QHeaderView::Fixed);
    m_lines->horizontalHeader()->setSectionResizeMode(PosLinesModel::UnitPrice, QHeaderView::Fixed);
    m_lines->horizontalHeader()->setSectionResizeMode(PosLinesModel::Amount, QHeaderView::Fixed);
    m_lines->horizontalHeader()->setSectionResizeMode(PosLinesModel::Name, QHeaderView::Stretch);
    // The stretch factors give the lines grid three fifths of the middle row's width and the
    // totals and payment column two fifths.
    middle->addWidget(m_lines, 3);
    auto* side = new QVBoxLayout;
    side->addWidget(buildTotals());
    side->addWidget(buildCashDiscount());
    side->addWidget(buildPayment());
    side->addWidget(buildCount());
    side->addStretch();
    middle->addLayout(side, 2);
    layout->addLayout(middle, 1);

    connectFields();
    // Any change in the sale redraws the whole screen; no widget is updated piecemeal elsewhere.
    connect(m_sale.get(), &PosSale::changed, this, [this] { refresh(); });
    // Ctrl+P between sales prints the last slip again.
    auto* reprint = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_P), this);
    // With this context the shortcut fires only while the focus is inside this widget, so other
    // open windows do not trigger it.
    reprint->setContext(Qt::WidgetWithChildrenShortcut);
    connect(reprint, &QShortcut::activated, m_sale.get(), &PosSale::reprintLastSlip);
    // Between sales, the shift's keys.
    const QList<std::pair<Qt::Key, PosSale::ShiftCommand>> shiftKeys{
        {Qt::Key_F8, PosSale::ShiftCommand::Open},
        {Qt::Key_F6, PosSale::ShiftCommand::CashIn},
        {Qt::Key_F7, PosSale::ShiftCommand::PayOut},
        {Qt::Key_F5, PosSale::ShiftCommand::XReport},
        {Qt::Key_F12, PosSale::ShiftCommand::Count}};
    for (const auto& [key, command] : shiftKeys) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // Each command is captured by value, so every shortcut keeps its own command after the
        // loop ends.
        connect(shortcut, &QShortcut::activated, this,
                [this, command] { m_sale->shiftCommand(command); });
    }
    // Between sales, F4 takes goods back.
    auto* giveBack = new QShortcut(QKeySequence(Qt::Key_F4), this);
    giveBack->setContext(Qt::WidgetWithChildrenShortcut);
    connect(giveBack, &QShortcut::activated, this, &Tpos2::openReturn);
    // Gives the widgets the sale's starting state before the first show. showEvent() refreshes
    // again after activation.
    refresh();
}

Tpos2::~Tpos2() = default;

// Asks the sale for a return workflow first; a null workflow means the sale refused to open one.
void Tpos2::openReturn() {
    TillReturn* workflow = m_sale->openReturn();
    // A second F4 while the return window is still open does not open another window.
    if (!workflow || m_returnWindow)
        return;
    // The window is built on the workflow the sale keeps, and WA_DeleteOnClose frees it once it is
    // closed.
    m_returnWindow = new TillReturnWindow(*workflow, this);
    m_returnWindow->setAttribute(Qt::WA_DeleteOnClose);
    // Once the dialog finishes, by any button, the sale is told to close the return and this
    // window takes activation back, so the cashier's keys reach the till again.
    connect(m_returnWindow, &QDialog::finished, this, [this] {
        m_sale->closeReturn();
        activateWindow();
    });
    // open() shows the dialog window-modal and returns at once, so the constructor's shortcuts and
    // refresh keep running on this side.
    m_returnWindow->open();
}

// Builds the customer block. Only the code field takes input; the name and address are filled in
// by refresh() from the sale.
QWidget* Tpos2::buildCustomer() {
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    m_customerCode = new QLineEdit;
    m_customerCode->setObjectName(QStringLiteral("customerCode"));
    // No cut at five characters: a longer code is refused with a word on Enter.
    m_customerCode->setMaxLength(PartyText::CodeWidth * 4);
    m_customerName = new QLineEdit;
    m_customerName->setObjectName(QStringLiteral("customerName"));
    m_address1 = new QLineEdit;
    m_address1->setObjectName(QStringLiteral("customerAddress1"));
    m_address2 = new QLineEdit;
    m_address2->setObjectName(QStringLiteral("customerAddress2"));
    // These three fields are read-only and never take focus, so Tab and applyFocus() go past them
    // to the fields the cashier types in.
    for (QLineEdit* e : {m_customerName, m_address1, m_address2}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    grid->addWidget(new QLabel(QStringLiteral("รหัสลูกค้า")), 0, 0);
    grid->addWidget(m_customerCode, 0, 1);
    // The key legend spans rows 1 and 2 under the code field, beside the two address lines.
    grid->addWidget(
        new QLabel(QStringLiteral("กะ : F8 เปิดกะ  F6 นำเงินเข้า  F7 จ่ายเงินออก  F5 รายงาน X  "
                                  "F12 นับเงินปิดกะ  F4 รับคืน/เปลี่ยนสินค้า")),
        1, 0, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("ชื่อลูกค้า")), 0, 2);
    grid->addWidget(m_customerName, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("ที่อยู่")), 1, 2);
    grid->addWidget(m_address1, 1, 3);
    grid->addWidget(m_address2, 2, 3);
    grid->setColumnStretch(3, 1);
    return box;
}

// Builds the entry row. The quantity, discount and salesperson pairs are shown or hidden by
// refresh() as the sale asks, while the product code field stays in place.
QWidget* Tpos2::buildEntry() {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    m_productCode = new QLineEdit;
    m_productCode->setObjectName(QStringLiteral("productCode"));
    // Input is cut at 15 characters, two more than an EAN-13 code.
    m_productCode->setMaxLength(15);
    // The code field's font is enlarged to 1.4 times its size; at a 10 pt base that gives 14 pt.
    QFont big = m_productCode->font();
    big.setPointSizeF(big.pointSizeF() * 1.4);
    m_productCode->setFont(big);
    m_hint = new QLabel(PosText::Hint);
    m_hint->setObjectName(QStringLiteral("hint"));
    m_quantityCaption = new QLabel(QStringLiteral("จำนวน"));
    m_quantity = new QLineEdit;
    m_quantity->setObjectName(QStringLiteral("quantity"));
    m_quantity->setMaximumWidth(90);
    m_lineDiscountCaption = new QLabel(QStringLiteral("ส่วนลด %"));
    m_lineDiscount = new QLineEdit;
    m_lineDiscount->setObjectName(QStringLiteral("lineDiscount"));
    m_lineDiscount->setMaximumWidth(90);
    m_salespersonCaption = new QLabel(QStringLiteral("พนักงานขาย"));
    m_salesperson = new QComboBox;
    m_salesperson->setObjectName(QStringLiteral("salesperson"));
    row->addWidget(new QLabel(QStringLiteral("รหัสสินค้า")));
    row->addWidget(m_productCode, 2);
    row->addWidget(m_hint, 2);
    row->addWidget(m_quantityCaption);
    row->addWidget(m_quantity);
    row->addWidget(m_lineDiscountCaption);
    row->addWidget(m_lineDiscount);
    row->addWidget(m_salespersonCaption);
    row->addWidget(m_salesperson, 1);
    return box;
}

// Builds the totals panel: amount due across the top, sum, cash discount and tax down the left,
// and credit terms down the right.
QWidget* Tpos2::buildTotals() {
    m_totalsPanel = new QFrame;
    m_totalsPanel->setObjectName(QStringLiteral("totalsPanel"));
    m_totalsPanel->setFrameShape(QFrame::StyledPanel);
    // Without auto-fill the frame does not paint its Window colour, and the panel colour set below
    // would not show.
    m_totalsPanel->setAutoFillBackground(true);
    auto* grid = new QGridLayout(m_totalsPanel);
    m_amountDue = new QLabel;
    m_amountDue->setObjectName(QStringLiteral("amountDue"));
    m_amountDue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Its own style sheet, so that a skin's font for every widget leaves the figure large.
    m_amountDue->setStyleSheet(QStringLiteral("QLabel#amountDue { font-size: 36pt; "
                                              "font-weight: bold; }"));
    m_onHand = new QLabel;
    m_onHand->setObjectName(QStringLiteral("onHand"));
    m_tax = new QLabel;
    m_discountShown = new QLabel;
    m_sum = new QLabel;
    m_creditTerm = new QLabel;
    m_dueDate = new QLabel;
    for (QLabel* l : {m_tax, m_discountShown, m_sum})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cashDiscountButton = new QPushButton(QStringLiteral("ลดเงิน&สด"));
    m_cashDiscountButton->setObjectName(QStringLiteral("cashDiscountButton"));
    // Clicking the button does not take the cursor, so the entry field keeps focus until the sale
    // moves it. refresh() enables the button only while the sale is at SaleOpen.
    m_cashDiscountButton->setFocusPolicy(Qt::NoFocus);

    grid->addWidget(m_amountDue, 0, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("คงเหลือ")), 1, 0);
    grid->addWidget(m_onHand, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("รวมเงิน")), 2, 0);
    grid->addWidget(m_sum, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("ลดเงินสด")), 3, 0);
    grid->addWidget(m_discountShown, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("ภาษี")), 4, 0);
    grid->addWidget(m_tax, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("เครดิต")), 2, 2);
    grid->addWidget(m_creditTerm, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("วันครบชำระ")), 3, 2);
    grid->addWidget(m_dueDate, 3, 3);
    grid->addWidget(m_cashDiscountButton, 4, 2, 1, 2);
    // What an exchange of this visit leaves for the sale to take.
    m_exchangeCredit = new QLabel;
    m_exchangeCredit->setObjectName(QStringLiteral("exchangeCredit"));
    grid->addWidget(m_exchangeCredit, 5, 0, 1, 4);

    // Yellow for sales under flat-rate tax, red for sales under value-added tax.
    QPalette palette = m_totalsPanel->palette();
    palette.setColor(QPalette::Window, m_sale->panelColour() == PosSale::PanelColour::Red
                                           ? QColor(Qt::red)
                                           : QColor(Qt::yellow));
    // The colour is read from the sale only once, here; refresh() does not change it.
    m_totalsPanel->setPalette(palette);
    return m_totalsPanel;
}

// Holds the cash discount entry. It is hidden and shown by refresh() through
// cashDiscountVisible().
QFrame* Tpos2::buildCashDiscount() {
    m_cashDiscountPanel = new QFrame;
    m_cashDiscountPanel->setObjectName(QStringLiteral("cashDiscountPanel"));
    m_cashDiscountPanel->setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(m_cashDiscountPanel);
    m_cashDiscount = new QLineEdit;
    m_cashDiscount->setObjectName(QStringLiteral("cashDiscount"));
    row->addWidget(new QLabel(QStringLiteral("ลดเงินสด")));
    row->addWidget(m_cashDiscount);
    row->addWidget(new QLabel(QStringLiteral("บาท")));
    return m_cashDiscountPanel;
}

// Builds the payment panel, with the cash figures in columns 0 and 1 and the PromptPay code to
// their right.
QFrame* Tpos2::buildPayment() {
    m_paymentPanel = new QFrame;
    m_paymentPanel->setObjectName(QStringLiteral("paymentPanel"));
    m_paymentPanel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(m_paymentPanel);
    m_shopName = new QLabel;
    QFont bold = m_shopName->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    m_shopName->setFont(bold);
    m_paymentTotal = new QLabel;
    // The total, the received field and the change all take the same bold, enlarged font copy as
    // the shop name.
    m_paymentTotal->setFont(bold);
    m_received = new QLineEdit;
    m_received->setObjectName(QStringLiteral("received"));
    m_received->setFont(bold);
    m_change = new QLabel;
    m_change->setObjectName(QStringLiteral("change"));
    m_change->setFont(bold);
    for (QLabel* l : {m_paymentTotal, m_change})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_received->setAlignment(Qt::AlignRight);
    m_thankYou = new QPushButton(QStringLiteral("ขอบคุณทุกท่านที่ใช้บริการ"));
    m_thankYou->setObjectName(QStringLiteral("thankYou"));
    // Enter presses it as Space does: the cashier's hand stays on the keypad.
    m_thankYou->setAutoDefault(true);
    grid->addWidget(m_shopName, 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("รวมเงิน")), 1, 0);
    grid->addWidget(m_paymentTotal, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("รับเงิน")), 2, 0);
    grid->addWidget(m_received, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("เงินทอน")), 3, 0);
    grid->addWidget(m_change, 3, 1);
    grid->addWidget(m_thankYou, 4, 0, 1, 2);
    // Parts paid otherwise than in cash, and what is still due after them.
    m_paymentParts = new QLabel;
    m_paymentParts->setObjectName(QStringLiteral("paymentParts"));
    grid->addWidget(m_paymentParts, 5, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("F10 = ชำระด้วยบัตรเครดิต  ( พิมพ์ยอดก่อนกด เพื่อแบ่งชำระ )")),
                    6, 0, 1, 3);
    // The PromptPay code for the amount due: about 6 cm on a usual screen, to be scanned from
    // the customer's phone at arm's length.
    m_promptPayCode = new QLabel;
    m_promptPayCode->setObjectName(QStringLiteral("promptPayCode"));
    m_promptPayCode->setAlignment(Qt::AlignCenter);
    m_promptPayHint = new QLabel(QStringLiteral("พร้อมเพย์  ( F9 = ได้รับเงินโอนแล้ว )"));
    m_promptPayHint->setAlignment(Qt::AlignCenter);
    grid->addWidget(m_promptPayCode, 0, 2, 4, 1);
    grid->addWidget(m_promptPayHint, 4, 2);
    // Only F9 and F10 are taken from this field by eventFilter(); every other key, Escape
    // included, goes on to the field.
    m_received->installEventFilter(this);
    return m_paymentPanel;
}

// The customer list's rows come from the sale's model. A click or Enter passes the row number back
// to the sale.
QFrame* Tpos2::buildCustomerList() {
    m_customerListPanel = new QFrame;
    m_customerListPanel->setObjectName(QStringLiteral("customerListPanel"));
    m_customerListPanel->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(m_customerListPanel);
    m_customerList = new QTableView;
    m_customerList->setObjectName(QStringLiteral("customerList"));
    m_customerList->setModel(m_sale->customerList());
    m_customerList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_customerList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_customerList->verticalHeader()->hide();
    m_customerList->horizontalHeader()->setStretchLastSection(true);
    // The close button hands the list's current row to the sale, which is -1 when no row is
    // current.
    m_customerListClose = new QPushButton(QStringLiteral("ปิด"));
    column->addWidget(m_customerList);
    column->addWidget(m_customerListClose, 0, Qt::AlignRight);
    return m_customerListPanel;
}

// Builds the product search panel. Its grid gets no model here; showEvent() sets it once the sale
// has activated.
QFrame* Tpos2::buildSearch() {
    m_searchPanel = new QFrame;
    m_searchPanel->setObjectName(QStringLiteral("searchPanel"));
    m_searchPanel->setFrameShape(QFrame::StyledPanel);
    auto* column = new QVBoxLayout(m_searchPanel);
    auto* row = new QHBoxLayout;
    m_searchByCode = new QRadioButton(QStringLiteral("รหัสสินค้า"));
    m_searchByName = new QRadioButton(QStringLiteral("ชื่อสินค้า"));
    m_searchLabel = new QLabel;
    m_searchText = new QLineEdit;
    m_searchText->setObjectName(QStringLiteral("searchText"));
    row->addWidget(new QLabel(QStringLiteral("ค้นหาโดย")));
    row->addWidget(m_searchByCode);
    row->addWidget(m_searchByName);
    row->addWidget(m_searchLabel);
    row->addWidget(m_searchText, 1);
    m_searchGrid = new QTableView;
    m_searchGrid->setObjectName(QStringLiteral("searchGrid"));
    m_searchGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_searchGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_searchGrid->verticalHeader()->hide();
    column->addLayout(row);
    column->addWidget(m_searchGrid);
    return m_searchPanel;
}

// Wires each input to its PosSale slot. The sale receives raw texts and keys and decides what they
// mean.
void Tpos2::connectFields() {
    PosSale* s = m_sale.get();
    // textEdited fires only for the cashier's own typing, not for setText, so the texts refresh()
    // writes back do not echo into the sale.
    connect(m_customerCode, &QLineEdit::textEdited, s, &PosSale::setCustomerCodeText);
    connect(m_customerCode, &QLineEdit::returnPressed, s, &PosSale::enterCustomerCode);
    // A single click on any cell picks that customer's row.
    connect(m_customerList, &QTableView::clicked, s,
            [s](const QModelIndex& index) { s->clickCustomer(index.row()); });
    connect(m_customerListClose, &QPushButton::clicked, this,
            [this] { m_sale->closeCustomerList(m_customerList->currentIndex().row()); });

    connect(m_productCode, &QLineEdit::textEdited, s, &PosSale::setCodeText);
    connect(m_productCode, &QLineEdit::returnPressed, s, &PosSale::enterProductCode);
    connect(m_quantity, &QLineEdit::textEdited, s, &PosSale::setQuantityText);
    connect(m_quantity, &QLineEdit::returnPressed, s, &PosSale::enterQuantity);
    connect(m_lineDiscount, &QLineEdit::textEdited, s, &PosSale::setDiscountText);
    connect(m_lineDiscount, &QLineEdit::returnPressed, s, &PosSale::enterLineDiscount);
    // activated fires only when the cashier picks an entry, not when refresh() sets the index.
    connect(m_salesperson, &QComboBox::activated, s, &PosSale::chooseSalesperson);
    connect(m_cashDiscountButton, &QPushButton::clicked, s, &PosSale::openCashDiscount);
    connect(m_cashDiscount, &QLineEdit::textEdited, s, &PosSale::setCashDiscountText);
    connect(m_cashDiscount, &QLineEdit::returnPressed, s, &PosSale::enterCashDiscount);

    connect(m_searchByCode, &QRadioButton::clicked, s,
            [s] { s->searchBy(PosProductSearch::By::Code); });
    connect(m_searchByName, &QRadioButton::clicked, s,
            [s] { s->searchBy(PosProductSearch::By::Name); });
    connect(m_searchText, &QLineEdit::textEdited, s, &PosSale::searchType);
    connect(m_searchText, &QLineEdit::returnPressed, s, &PosSale::searchEnter);
    connect(m_searchGrid, &QTableView::clicked, s,
            [s](const QModelIndex& index) { s->searchClick(index.row()); });

    connect(m_received, &QLineEdit::textEdited, s, &PosSale::setReceivedText);
    connect(m_received, &QLineEdit::returnPressed, s, &PosSale::enterReceived);
    connect(m_thankYou, &QPushButton::clicked, s, &PosSale::finish);

    // Every field and list the cursor can be in: Escape leaves any of them.
    for (QWidget* w : {static_cast<QWidget*>(m_customerCode), static_cast<QWidget*>(m_productCode),
                       static_cast<QWidget*>(m_quantity), static_cast<QWidget*>(m_lineDiscount),
                       static_cast<QWidget*>(m_lines), static_cast<QWidget*>(m_customerList),
                       static_cast<QWidget*>(m_customerListClose),
                       static_cast<QWidget*>(m_salesperson), static_cast<QWidget*>(m_cashDiscount),
                       static_cast<QWidget*>(m_searchByCode), static_cast<QWidget*>(m_searchByName),
                       static_cast<QWidget*>(m_searchText), static_cast<QWidget*>(m_searchGrid)})
        w->installEventFilter(this);
}

// The code, unit price and amount columns are fixed in size, so their widths are set here from the
// current font.
void Tpos2::fitCodeColumn() {
    // Thirteen digits of an EAN-13 code and the cell's margins; the name takes the rest.
    const int margin =
        2 * (m_lines->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_lines) + 1) + 8;
    // The header's own size hint is the floor, so a caption wider than the figures is never cut.
    const auto fit = [this, margin](int column, const QString& widest) {
        m_lines->horizontalHeader()->resizeSection(
            column, std::max(m_lines->fontMetrics().horizontalAdvance(widest) + margin,
                             m_lines->horizontalHeader()->sectionSizeHint(column)));
    };
    fit(PosLinesModel::Code, QStringLiteral("0000000000000"));
    // A price or an amount up to 9,999,999.99 is read whole, in any skin.
    fit(PosLinesModel::UnitPrice, MoneyColumnWidest);
    fit(PosLinesModel::Amount, MoneyColumnWidest);
}

// Runs on every show, unlike activation below, so the column widths follow the current font each
// time.
void Tpos2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitCodeColumn();
    // The first activation reads the settings; coming back to the window reads nothing.
    if (m_activated)
        return;
    m_activated = true;
    // When activate() returns false, the search grid keeps no model and the salesperson list stays
    // empty, but the screen still refreshes.
    if (m_sale->activate()) {
        m_searchGrid->setModel(m_sale->productSearch());
        // The combo's signals stay silent while it is filled, so adding the names reaches no slot.
        const QSignalBlocker block(m_salesperson);
        m_salesperson->addItems(m_sale->salespersonNames());
    }
    refresh();
}

// The sale decides whether the window may close; when it refuses, the close is ignored and the
// screen stays open.
void Tpos2::closeEvent(QCloseEvent* event) {
    if (m_sale->close())
        event->accept();
    else
        event->ignore();
}

// Turns a key in the product code field into one character for the sale. Returning true swallows
// the key; returning false lets the field handle it as typing.
bool Tpos2::productCodeKey(QKeyEvent* key) {
    QChar command;
    // The keypad flag is stripped so keypad digits and keypad Enter match like the main keys.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    // Ctrl+A and Alt+1 send the same control character, code 1; Ctrl+C and Alt+3 both send code 3.
    if (mods == Qt::ControlModifier && key->key() == Qt::Key_A)
        command = QChar(1);
    else if (mods == Qt::ControlModifier && key->key() == Qt::Key_C)
        command = QChar(3);
    else if (mods == Qt::AltModifier && key->key() == Qt::Key_1)
        command = QChar(1);
    else if (mods == Qt::AltModifier && key->key() == Qt::Key_3)
        command = QChar(3);
    else if (key->text().size() == 1)
        command = key->text().at(0);
    // Keys with no single-character text reach the field unchanged. A character the sale refuses
    // also reaches the field, so ordinary typing still edits the code.
    return !command.isNull() && m_sale->productCodeKey(command);
}

// Filters the fields registered in connectFields() and buildPayment(). Focus and resize events are
// handled first, then key presses, whose order of checks decides which handler wins.
bool Tpos2::eventFilter(QObject* watched, QEvent* event) {
    // When focus moves into the combo's own popup, the reason is PopupFocusReason, and nothing is
    // chosen. When the sale is no longer waiting on the salesperson, nothing is chosen either.
    if (event->type() == QEvent::FocusOut && watched == m_salesperson) {
        // Leaving the list takes the name shown, as choosing it does.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && m_sale->focus() == PosSale::Focus::Salesperson)
            m_sale->chooseSalesperson(m_salesperson->currentIndex());
        // Returns false so the combo still processes its own focus-out.
        return false;
    }
    // A new font or skin changes the digits' width, so the fixed columns are refitted.
    if (watched == m_lines &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) {
        fitCodeColumn();
        return false;
    }
    // Non-key events from every watched widget pass through untouched.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // The received field is checked before Escape, so it takes only F9 (a PromptPay transfer) and
    // F10 (a card) and leaves Escape to the field.
    if (watched == m_received) {
        if (key->key() == Qt::Key_F9)
            m_sale->payBy(PayKind::Transfer);
        else if (key->key() == Qt::Key_F10)
            m_sale->payBy(PayKind::Card);
        else
            return false;
        return true;
    }
    // Escape is checked before the product code test, so the sale's escape() runs even from the
    // product code field.
    if (isEscape(key)) {
        m_sale->escape();
        return true;
    }
    // Every remaining key in the product code field goes through productCodeKey(), Enter included.
    if (watched == m_productCode)
        return productCodeKey(key);
    if (!isEnter(key))
        return false;
    // An Enter in a grid has no returnPressed signal, so the current row is passed here. The row
    // is -1 when no row is current.
    if (watched == m_lines) {
        m_sale->gridEnter(m_lines->currentIndex().row());
        return true;
    }
    if (watched == m_customerList) {
        m_sale->closeCustomerList(m_customerList->currentIndex().row());
        return true;
    }
    if (watched == m_salesperson) {
        m_sale->chooseSalesperson(m_salesperson->currentIndex());
        return true;
    }
    if (watched == m_searchGrid) {
        m_sale->searchEnter();
        return true;
    }
    // Enter in a line edit, a radio button or the close button falls through, so the widget's own
    // returnPressed or press handling runs.
    return false;
}

// Rebuilds every visible value from the sale in a single pass. The focus is applied last, once
// every widget's enabled and visible state is current.
void Tpos2::refresh() {
    PosSale& s = *m_sale;
    refreshCount();
    showText(m_customerCode, s.customerCodeText());
    // The customer code can be edited only while the sale is active and the customer has not been
    // locked.
    m_customerCode->setEnabled(s.isActive() && !s.customerLocked());
    showText(m_customerName, s.customerName());
    showText(m_address1, s.customerAddress1());
    showText(m_address2, s.customerAddress2());

    showText(m_productCode, s.codeText());
    m_productCode->setEnabled(s.productCodeEnabled());
    m_hint->setVisible(s.hintVisible());
    showText(m_quantity, s.quantityText());
    m_quantityCaption->setVisible(s.quantityVisible());
    m_quantity->setVisible(s.quantityVisible());
    showText(m_lineDiscount, s.discountText());
    m_lineDiscountCaption->setVisible(s.discountVisible());
    m_lineDiscount->setVisible(s.discountVisible());
    m_salespersonCaption->setVisible(s.salespersonVisible());
    m_salesperson->setVisible(s.salespersonVisible());
    // The index is set only when it differs, with signals blocked, so a redraw never counts as a
    // choice.
    if (m_salesperson->currentIndex() != s.salespersonIndex()) {
        const QSignalBlocker block(m_salesperson);
        m_salesperson->setCurrentIndex(s.salespersonIndex());
    }

    // The totals are read once into a reference, and the amount due, the sum, the discount and the
    // tax all come from that one result.
    const PosTotalsResult& t = s.totals();
    m_amountDue->setText(t.amountDue.format());
    m_onHand->setText(s.onHandText());
    m_sum->setText(t.gross.format());
    m_discountShown->setText(t.discount.format());
    m_tax->setText(t.tax.format());
    m_creditTerm->setText(s.creditTerm());
    m_dueDate->setText(s.dueDate());
    // The cash discount can be opened only at the SaleOpen step; at any other step its button is
    // greyed out.
    m_cashDiscountButton->setEnabled(s.step() == PosSale::Step::SaleOpen);
    m_cashDiscountPanel->setVisible(s.cashDiscountVisible());
    showText(m_cashDiscount, s.cashDiscountText());

    m_paymentPanel->setVisible(s.paymentVisible());
    m_shopName->setText(s.settings().shopName);
    m_paymentTotal->setText(s.header().sumTotal.format());
    showText(m_received, s.receivedText());
    m_change->setText(s.changeText());
    // A zero exchange credit leaves the label empty and hidden; a nonzero one shows the amount to
    // two decimals together with the sale's note.
    m_exchangeCredit->setText(s.exchangeCredit().isZero()
                                  ? QString()
                                  : QStringLiteral("ยอดเปลี่ยนสินค้า %1 บาท หักจากการขายนี้ (%2)")
                                        .arg(s.exchangeCredit().format(2), s.exchangeNote()));
    m_exchangeCredit->setVisible(!s.exchangeCredit().isZero());
    // Lists the parts already paid. The credit taken and the amount still due are added only while
    // the sale cannot yet be finished.
    QString parts = PayKinds::listed(s.payments());
    // For example, a credit of 50 put before a card part shows the deducted 50.00 first, then the
    // card part.
    if (!s.creditTaken().isZero() && !s.thankYouEnabled())
        parts = QStringLiteral("หักยอดคืนสินค้า %1  ").arg(s.creditTaken().format(2)) + parts;
    // The amount still due is appended only after at least one part has been paid.
    if (!s.payments().isEmpty() && !s.thankYouEnabled())
        parts += QStringLiteral("   ค้างชำระ ") + s.remainingText();
    m_paymentParts->setText(parts);
    m_thankYou->setEnabled(s.thankYouEnabled());
    // The payload is cached in m_promptPayShown, so the code image is rebuilt only when the
    // payload changes, not on every keystroke.
    const QString payload = s.promptPayPayload();
    if (payload != m_promptPayShown) {
        m_promptPayShown = payload;
        // The scale is computed in integer steps from the screen's dots per inch, with a floor of
        // 4: 96 dpi gives 96 × 600 / 254 = 226, then 226 / 45 = 5; 72 dpi gives 170, then 3,
        // raised to 4.
        m_promptPayCode->setPixmap(
            payload.isEmpty() ? QPixmap()
                              : QPixmap::fromImage(QrSymbol::image(
                                    payload, std::max(4, logicalDpiX() * 600 / 254 / 45))));
    }
    // An empty payload hides both the code and its F9 hint.
    m_promptPayCode->setVisible(!payload.isEmpty());
    m_promptPayHint->setVisible(!payload.isEmpty());
    // The picture's path is resolved on each refresh, and the icon is set only when the sale asks
    // for it and the file exists.
    const QString picture = m_files.resolve(QStringLiteral("cashdrawer.bmp"));
    m_thankYou->setIcon(s.drawerPictureShown() && QFile::exists(picture) ? QIcon(picture)
                                                                         : QIcon());

    m_customerListPanel->setVisible(s.customerListVisible());
    m_searchPanel->setVisible(s.searchVisible());
    // Search state is copied only while the panel is shown, because productSearch() is read here
    // and dereferenced.
    if (s.searchVisible()) {
        const PosProductSearch& search = *s.productSearch();
        m_searchByCode->setChecked(search.by() == PosProductSearch::By::Code);
        m_searchByName->setChecked(search.by() == PosProductSearch::By::Name);
        m_searchLabel->setText(search.label());
        showText(m_searchText, search.text());
        selectRow(m_searchGrid, search.currentRow());
    }
    // Runs last, so the visibility and enabled flags set above decide whether the target can take
    // the cursor.
    applyFocus();
}

// Moves the keyboard focus to the widget that matches the sale's focus value. It does nothing
// while the count panel is open.
void Tpos2::applyFocus() {
    // The count panel keeps the cursor in its entries while it is open.
    if (m_sale->countVisible())
        return;
    // Stays null for a focus value that no case names, and then the cursor is left where it is.
    QWidget* target = nullptr;
    switch (m_sale->focus()) {
    case PosSale::Focus::CustomerCode:
        target = m_customerCode;
        // The walk-in customer offered is replaced by the first key typed.
        if (!m_customerCode->hasFocus())
            m_customerCode->selectAll();
        break;
    case PosSale::Focus::CustomerList:
        target = m_customerList;
        // With no current row the list starts on its first customer, so Enter picks a row without
        // the arrow keys.
        if (!m_customerList->currentIndex().isValid())
            selectRow(m_customerList, 0);
        break;
    case PosSale::Focus::ProductCode:
        target = m_productCode;
        break;
    case PosSale::Focus::Quantity:
        target = m_quantity;
        break;
    case PosSale::Focus::LineDiscount:
        target = m_lineDiscount;
        break;
    case PosSale::Focus::Lines:
        target = m_lines;
        // With no current row the grid starts on the last line; an empty sale gives -1, which
        // selectRow() ignores.
        if (!m_lines->currentIndex().isValid())
            selectRow(m_lines, m_sale->lines()->rowCount() - 1);
        break;
    case PosSale::Focus::CashDiscount:
        target = m_cashDiscount;
        break;
    case PosSale::Focus::Salesperson:
        target = m_salesperson;
        break;
    case PosSale::Focus::SearchField:
        target = m_searchText;
        break;
    case PosSale::Focus::Received:
        target = m_received;
        break;
    case PosSale::Focus::ThankYou:
        target = m_thankYou;
        break;
    }
    // The focus moves only to an enabled, visible widget that does not have it yet. Refreshes
    // while the cashier types therefore never reselect the typed text.
    if (target && target->isEnabled() && target->isVisibleTo(this) && !target->hasFocus()) {
        target->setFocus();
        // A field that opens filled ("1", "0") opens selected: what is typed replaces it.
        if (auto* edit = qobject_cast<QLineEdit*>(target))
            edit->selectAll();
    }
}
