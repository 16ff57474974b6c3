// The document-entry screen's line panel and its pages: documents search, party search and
// the party's quick add.
#include "showtext.h"
#include "tmobile.h"

#include "shopcore/foundation/thaitext.h"
#include "shopcore/ui/entrykeys.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Gives the edit an object name, and a length limit only when maxLength is positive. The default 0
// keeps QLineEdit's own limit, which is how the read-only fields onHand and warranty are built.
QLineEdit* entryField(const QString& name, int maxLength = 0) {
    auto* e = new QLineEdit;
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

// Builds a read-only grid that selects one whole row at a time. Column 1 is stretched only when a
// model is given, so grids built with nullptr (the product list and the party grid) get no
// stretched column here.
QTableView* gridView(const QString& name, QAbstractItemModel* model) {
    auto* v = new QTableView;
    v->setObjectName(name);
    v->setModel(model);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setSelectionMode(QAbstractItemView::SingleSelection);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->hide();
    if (model)
        v->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return v;
}

// Makes column 0 of the row current, only when the view has a model and the row is in range. With
// 3 rows, a row of 3 or -1 leaves the current index untouched, so a missing model or a "no row"
// value does no harm.
void selectRow(QTableView* view, int row) {
    if (view->model() && row >= 0 && row < view->model()->rowCount())
        view->setCurrentIndex(view->model()->index(row, 0));
}

// Escape in a widget runs an action.
void onEscape(QWidget* widget, std::function<void()> action) {
    // The hook is parented to the widget, so it lives exactly as long as the widget. Its filter
    // returns true for an Escape key press, so the widget never sees that key. Key releases and
    // all other events pass through.
    class Hook : public QObject {
    public:
        Hook(QWidget* w, std::function<void()> a) : QObject(w), m_action(std::move(a)) {
            w->installEventFilter(this);
        }
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                m_action();
                return true;
            }
            return false;
        }
        std::function<void()> m_action;
    };
    // Ownership passes to the widget through the QObject parent set in Hook's constructor, so the
    // bare new is not leaked.
    new Hook(widget, std::move(action));
}

} // namespace

// Builds the panel in two columns inside one horizontal layout: on the left the search-by radios,
// the code field and the product list (stretch 2), on the right a grid of the line's fields
// (stretch 3). Every widget is kept in a member because refreshLinePanel, connectLinePanel and
// applyFocus reach them later, so this must run before connectLinePanel.
QFrame* Tmobile::buildLinePanel() {
    const EntryKindTexts& t = m_entry->texts();
    m_linePanel = new QFrame;
    m_linePanel->setObjectName(QStringLiteral("linePanel"));
    m_linePanel->setFrameShape(QFrame::StyledPanel);
    m_linePanel->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(m_linePanel);
    auto* left = new QVBoxLayout;
    auto* byRow = new QHBoxLayout;
    m_lineByCode = new QRadioButton(QStringLiteral("รหัสสินค้า"));
    m_lineByCode->setObjectName(QStringLiteral("lineByCode"));
    m_lineByName = new QRadioButton(QStringLiteral("ชื่อสินค้า"));
    m_lineByName->setObjectName(QStringLiteral("lineByName"));
    m_lineByCode->setChecked(true);
    // With no focus policy, keyboard focus never lands on the radios. The search mode changes only
    // by clicking, and Enter and Tab stay on the entry fields.
    for (QRadioButton* r : {m_lineByCode, m_lineByName})
        r->setFocusPolicy(Qt::NoFocus);
    byRow->addWidget(new QLabel(QStringLiteral("ค้นหาโดย")));
    byRow->addWidget(m_lineByCode);
    byRow->addWidget(m_lineByName);
    byRow->addStretch();
    left->addLayout(byRow);
    m_lineCode = entryField(QStringLiteral("lineCode"), 50);
    left->addWidget(m_lineCode);
    // No model is attached here; selectRow and refreshLinePanel rely on selectRow's null-model
    // check until one is set.
    m_productList = gridView(QStringLiteral("productList"), nullptr);
    m_productList->setMinimumHeight(140);
    left->addWidget(m_productList, 1);
    layout->addLayout(left, 2);

    auto* grid = new QGridLayout;
    m_lineName = entryField(QStringLiteral("lineName"), 50);
    m_onHand = entryField(QStringLiteral("onHand"));
    // On-hand and warranty only display values from the entry, so they are read-only and skip
    // focus.
    m_onHand->setReadOnly(true);
    m_onHand->setFocusPolicy(Qt::NoFocus);
    m_serial = entryField(QStringLiteral("serial"), 20);
    m_detail = entryField(QStringLiteral("detail"), 20);
    m_warranty = entryField(QStringLiteral("warranty"));
    m_warranty->setReadOnly(true);
    m_warranty->setFocusPolicy(Qt::NoFocus);
    m_unit = new QLabel;
    m_unit->setObjectName(QStringLiteral("unit"));
    m_quantity = entryField(QStringLiteral("quantity"), 14);
    m_price = entryField(QStringLiteral("price"), 16);
    m_lineDiscount = entryField(QStringLiteral("lineDiscount"), 6);
    // Numeric fields are right-aligned; on-hand is included because it shows a quantity too.
    for (QLineEdit* e : {m_quantity, m_price, m_lineDiscount, m_onHand})
        e->setAlignment(Qt::AlignRight);
    m_indicator = new QLabel;
    m_indicator->setObjectName(QStringLiteral("indicator"));
    QFont bold = m_indicator->font();
    bold.setBold(true);
    m_indicator->setFont(bold);
    m_serialCaption = new QLabel(QStringLiteral("หมายเลข / SN : "));
    m_detailCaption = new QLabel(QStringLiteral("รายละเอียด 2"));
    m_onHandCaption = new QLabel(QStringLiteral("คงเหลือ"));
    m_warrantyCaption = new QLabel(QStringLiteral("การรับประกัน"));
    m_quantityCaption = new QLabel(t.quantityCaption);
    m_priceCaption = new QLabel(t.priceCaption);
    m_lineOk = new QPushButton(QStringLiteral("ตกลง"));
    m_lineOk->setObjectName(QStringLiteral("lineOk"));
    m_lineCancel = new QPushButton(QStringLiteral("ยกเลิก"));
    m_lineCancel->setObjectName(QStringLiteral("lineCancel"));
    EntryKeys::cancels(m_lineCancel);
    auto* hint = new QLabel(EntryText::FreeTextHint);
    hint->setWordWrap(true);

    grid->addWidget(new QLabel(QStringLiteral("ชื่อสินค้า/บริการ")), 0, 0);
    grid->addWidget(m_lineName, 0, 1, 1, 3);
    grid->addWidget(m_onHandCaption, 1, 0);
    grid->addWidget(m_onHand, 1, 1);
    grid->addWidget(m_warrantyCaption, 1, 2);
    grid->addWidget(m_warranty, 1, 3);
    grid->addWidget(m_serialCaption, 2, 0);
    grid->addWidget(m_serial, 2, 1);
    grid->addWidget(m_detailCaption, 2, 2);
    grid->addWidget(m_detail, 2, 3);
    grid->addWidget(m_quantityCaption, 3, 0);
    grid->addWidget(m_quantity, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("หน่วยนับ")), 3, 2);
    grid->addWidget(m_unit, 3, 3);
    grid->addWidget(m_priceCaption, 4, 0);
    grid->addWidget(m_price, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("ลด %")), 4, 2);
    grid->addWidget(m_lineDiscount, 4, 3);
    grid->addWidget(m_indicator, 5, 0, 1, 2);
    grid->addWidget(m_lineOk, 5, 2);
    grid->addWidget(m_lineCancel, 5, 3);
    grid->addWidget(hint, 6, 0, 1, 4);
    layout->addLayout(grid, 3);
    return m_linePanel;
}

// Each field forwards its typed text into the entry's panel state and runs the entry's step for
// that field on Enter. textEdited, unlike textChanged, is not emitted for programmatic changes, so
// refreshLinePanel writing values back does not echo into the entry. Passing e as the context ends
// every connection when the entry is destroyed.
void Tmobile::connectLinePanel() {
    DocumentEntry* e = m_entry.get();
    using P = DocumentEntry::LinePanel;
    connect(m_lineByCode, &QRadioButton::clicked, e,
            [e] { e->lineSearchBy(PosProductSearch::By::Code); });
    connect(m_lineByName, &QRadioButton::clicked, e,
            [e] { e->lineSearchBy(PosProductSearch::By::Name); });
    connect(m_lineCode, &QLineEdit::textEdited, e, &DocumentEntry::typeLineCode);
    EntryKeys::onEnter(m_lineCode, [e] { e->enterLineCode(); });
    connect(m_productList, &QTableView::clicked, e,
            [e](const QModelIndex& index) { e->chooseListProduct(index.row()); });
    EntryKeys::onEnter(m_productList,
                       [this, e] { e->chooseListProduct(m_productList->currentIndex().row()); });
    connect(m_lineName, &QLineEdit::textEdited, e,
            [e](const QString& text) { e->setPanelText(&P::name, text); });
    EntryKeys::onEnter(m_lineName, [e] { e->enterLineName(); });
    connect(m_serial, &QLineEdit::textEdited, e,
            [e](const QString& text) { e->setPanelText(&P::serial, text); });
    EntryKeys::onEnter(m_serial, [e] { e->enterSerial(); });
    connect(m_detail, &QLineEdit::textEdited, e,
            [e](const QString& text) { e->setPanelText(&P::detail, text); });
    EntryKeys::onEnter(m_detail, [e] { e->enterDetail(); });
    connect(m_quantity, &QLineEdit::textEdited, e,
            [e](const QString& text) { e->setPanelText(&P::quantity, text); });
    EntryKeys::onEnter(m_quantity, [e] { e->enterQuantity(); });
    EntryKeys::onLeave(m_quantity, [e] {
        e->leaveQuantity();
        return true;
    });
    connect(m_price, &QLineEdit::textEdited, e,
            [e](const QString& text) { e->setPanelText(&P::price, text); });
    EntryKeys::onEnter(m_price, [e] { e->enterPrice(); });
    connect(m_lineDiscount, &QLineEdit::textEdited, e,
            [e](const QString& text) { e->setPanelText(&P::discount, text); });
    EntryKeys::onEnter(m_lineDiscount, [e] { e->enterDiscount(); });
    connect(m_lineOk, &QPushButton::clicked, e, &DocumentEntry::lineOk);
    EntryKeys::onEnter(m_lineOk, [e] { e->lineOk(); });
    connect(m_lineCancel, &QPushButton::clicked, e, &DocumentEntry::lineCancel);
    // Escape cancels the line from every panel widget, Cancel itself included, and the hook
    // consumes the key.
    for (QWidget* w : std::initializer_list<QWidget*>{m_lineCode, m_productList, m_lineName,
                                                      m_serial, m_detail, m_quantity, m_price,
                                                      m_lineDiscount, m_lineOk, m_lineCancel})
        onEscape(w, [e] { e->lineCancel(); });
}

// Mirrors the entry's panel state onto the widgets. When the panel is closed it is hidden and the
// fields are left with their old text until the next refresh of an open panel. A free-text line
// (freeText set) hides the on-hand, warranty and product-list widgets. Serial and detail show only
// when the kind's texts allow serials and the line is a product.
void Tmobile::refreshLinePanel() {
    const DocumentEntry::LinePanel& p = m_entry->panel();
    m_linePanel->setVisible(p.open);
    if (!p.open)
        return;
    const bool product = !p.freeText;
    {
        // Blocks the radios' signals while their checked state follows the product list's search
        // mode, so mirroring emits no toggled signals.
        const QSignalBlocker a(m_lineByCode), b(m_lineByName);
        const bool byCode = m_entry->productList()->by() == PosProductSearch::By::Code;
        m_lineByCode->setChecked(byCode);
        m_lineByName->setChecked(!byCode);
    }
    showText(m_lineCode, p.code);
    m_lineCode->setReadOnly(p.codeReadOnly);
    showText(m_lineName, p.name);
    m_lineName->setEnabled(p.nameEnabled);
    // A disabled name is also made read-only, so neither typing nor pasting can change it.
    m_lineName->setReadOnly(!p.nameEnabled);
    showText(m_onHand, p.onHand);
    showText(m_serial, p.serial);
    showText(m_detail, p.detail);
    showText(m_warranty, p.warranty);
    m_unit->setText(p.unit);
    showText(m_quantity, p.quantity);
    showText(m_price, p.price);
    showText(m_lineDiscount, p.discount);
    m_indicator->setText(p.indicator);
    const bool serial = m_entry->texts().serialShown && product;
    for (QWidget* w :
         {static_cast<QWidget*>(m_serial), static_cast<QWidget*>(m_detail),
          static_cast<QWidget*>(m_serialCaption), static_cast<QWidget*>(m_detailCaption)})
        w->setVisible(serial);
    for (QWidget* w : {static_cast<QWidget*>(m_onHand), static_cast<QWidget*>(m_onHandCaption),
                       static_cast<QWidget*>(m_warranty), static_cast<QWidget*>(m_warrantyCaption),
                       static_cast<QWidget*>(m_productList)})
        w->setVisible(product);
    // Keeps the list's highlighted row in step with the entry's current row; an out-of-range row
    // leaves it as it is.
    selectRow(m_productList, m_entry->productList()->currentRow());
}

// Unlike the party grid, this grid gets its model at build time. setModel creates the selection
// model that connectPages connects to.
QWidget* Tmobile::buildSearchPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_searchGrid = gridView(QStringLiteral("searchGrid"), m_entry->searchRows());
    m_backToList = new QPushButton(EntryText::BackToList);
    m_backToList->setObjectName(QStringLiteral("backToList"));
    layout->addWidget(m_searchGrid, 1);
    layout->addWidget(m_backToList, 0, Qt::AlignRight);
    return page;
}

// The radios and search text here are set from the lookup each time applyFocus handles
// PartySearchText.
QWidget* Tmobile::buildPartySearchPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    m_partyByCode = new QRadioButton(QStringLiteral("รหัส"));
    m_partyByCode->setObjectName(QStringLiteral("partyByCode"));
    m_partyByName = new QRadioButton(QStringLiteral("ชื่อ"));
    m_partyByName->setObjectName(QStringLiteral("partyByName"));
    m_partySearchText = entryField(QStringLiteral("partySearchText"), 50);
    row->addWidget(new QLabel(QStringLiteral("ค้นหาโดย")));
    row->addWidget(m_partyByCode);
    row->addWidget(m_partyByName);
    row->addWidget(new QLabel(QStringLiteral("ข้อมูลการค้นหา")));
    row->addWidget(m_partySearchText, 1);
    layout->addLayout(row);
    // Its model comes with the activation.
    m_partyGrid = gridView(QStringLiteral("partyGrid"), nullptr);
    layout->addWidget(m_partyGrid, 1);
    auto* buttons = new QHBoxLayout;
    m_partyUse = new QPushButton(EntryText::UseThis);
    m_partyUse->setObjectName(QStringLiteral("partyUse"));
    m_partyCancel = new QPushButton(EntryText::Cancel);
    m_partyCancel->setObjectName(QStringLiteral("partyCancel"));
    buttons->addStretch();
    buttons->addWidget(m_partyUse);
    buttons->addWidget(m_partyCancel);
    layout->addLayout(buttons);
    return page;
}

// Lays out one row per PartyLookup field, in fields() order. Captions and widths are indexed by
// int(field), and m_quickEdits is appended in order but read by int(field). So fields() must list
// the fields in their integer order from 0, each value below 12, the length of both lists. Term
// gets a combo and a nullptr slot so the indexes stay aligned. Fields with an empty caption get no
// label.
QWidget* Tmobile::buildQuickAddPage() {
    using F = PartyLookup::Field;
    const EntryKindTexts& t = m_entry->texts();
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_quickHeading = new QLabel(t.quickAddHeading);
    QFont big = m_quickHeading->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    m_quickHeading->setFont(big);
    layout->addWidget(m_quickHeading);
    auto* grid = new QGridLayout;
    m_lastCode = new QLabel;
    m_lastCode->setObjectName(QStringLiteral("lastCode"));
    grid->addWidget(new QLabel(EntryText::LastCode), 0, 0);
    grid->addWidget(m_lastCode, 0, 1);
    // The "supplier" flag is set when the heading contains a fixed word, and it chooses between
    // the two pairs of code and name captions.
    const bool supplier = t.quickAddHeading.contains(QStringLiteral("ผู้ขาย"));
    const QStringList captions = {supplier ? QStringLiteral("รหัสผู้ขาย") : QStringLiteral("รหัสลูกค้า"),
                                  supplier ? QStringLiteral("ชื่อผู้ขาย") : QStringLiteral("ชื่อลูกค้า"),
                                  QStringLiteral("เลขบัตรประชาชน"),
                                  QStringLiteral("วันเกิด"),
                                  QStringLiteral("เกรด"),
                                  QStringLiteral("การชำระเงิน"),
                                  QStringLiteral("ที่อยู่"),
                                  QString(),
                                  QStringLiteral("จังหวัด"),
                                  QStringLiteral("รหัสไปรษณีย์"),
                                  QStringLiteral("โทร. / Fax"),
                                  QString()};
    // Maximum lengths, one per field index. A 0 means no limit in entryField; Term's 0 is never
    // used because Term gets a combo.
    const QList<int> widths = {5, 50, 13, 10, 1, 0, 50, 50, 30, 5, 30, 30};
    int row = 1;
    for (F f : PartyLookup::fields()) {
        const int i = int(f);
        if (f == F::Term) {
            m_quickTerm = new QComboBox;
            m_quickTerm->setObjectName(QStringLiteral("quickTerm"));
            m_quickTerm->addItems(CreditTerms());
            // Starts with no item chosen, so the term stays empty until the user picks one;
            // applyFocus resets it the same way.
            m_quickTerm->setCurrentIndex(-1);
            m_quickEdits << nullptr;
            grid->addWidget(new QLabel(captions[i]), row, 0);
            grid->addWidget(m_quickTerm, row++, 1);
            continue;
        }
        QLineEdit* e = entryField(PartyLookup::fieldName(f), widths[i]);
        m_quickEdits << e;
        if (f == F::Fax) {
            // Fax goes in column 2 of the previous field's row, without a caption and without
            // advancing row. For example, if the field before it landed in row 10, Fax also sits
            // in row 10.
            grid->addWidget(e, row - 1, 2);
            continue;
        }
        if (!captions[i].isEmpty())
            grid->addWidget(new QLabel(captions[i]), row, 0);
        grid->addWidget(e, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    m_quickSave = new QPushButton(EntryText::QuickAddSave);
    m_quickSave->setObjectName(QStringLiteral("quickSave"));
    m_quickCancel = new QPushButton(EntryText::QuickAddCancel);
    m_quickCancel->setObjectName(QStringLiteral("quickCancel"));
    buttons->addStretch();
    buttons->addWidget(m_quickSave);
    buttons->addWidget(m_quickCancel);
    layout->addLayout(buttons);
    layout->addStretch();
    return page;
}

// QList::value returns nullptr for Term's slot and for any index past the end, instead of failing.
QLineEdit* Tmobile::quickAddEdit(PartyLookup::Field field) const {
    return m_quickEdits.value(int(field));
}

// Wires the documents search, party search and quick-add pages to the entry. It needs every build
// step done first, including m_quickEdits being filled.
void Tmobile::connectPages() {
    DocumentEntry* e = m_entry.get();
    // Documents search.
    connect(m_backToList, &QPushButton::clicked, e, &DocumentEntry::closeSearch);
    // Moving the current row by key or mouse selects that document in the entry at once, before
    // the search is closed.
    connect(m_searchGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, e,
            [e](const QModelIndex& index) { e->searchSelect(index.row()); });
    // Enter and Escape both just close the search, because the selection was already made as the
    // row moved.
    EntryKeys::onEnter(m_searchGrid, [e] { e->closeSearch(); });
    onEscape(m_searchGrid, [e] { e->closeSearch(); });

    // Party search: the grid's model exists once the screen is activated.
    connect(m_partyByCode, &QRadioButton::clicked, e,
            [e] { e->partySearchBy(PartyLookup::By::Code); });
    connect(m_partyByName, &QRadioButton::clicked, e,
            [e] { e->partySearchBy(PartyLookup::By::Name); });
    connect(m_partySearchText, &QLineEdit::textEdited, e, &DocumentEntry::partySearchType);
    // Enter in the search text does not use a party; it only moves focus to Use, so a second Enter
    // uses it.
    EntryKeys::onEnter(m_partySearchText, [this] { m_partyUse->setFocus(); });
    // A single click picks the row and writes the lookup's resulting text back into the search
    // field; a double click also uses the party.
    connect(m_partyGrid, &QTableView::clicked, e, [this, e](const QModelIndex& index) {
        e->partySearchClick(index.row());
        showText(m_partySearchText, e->partyLookup()->text());
    });
    connect(m_partyGrid, &QTableView::doubleClicked, e, [e](const QModelIndex& index) {
        e->partySearchClick(index.row());
        e->partySearchUse();
    });
    EntryKeys::onEnter(m_partyGrid, [this, e] {
        e->partySearchClick(m_partyGrid->currentIndex().row());
        m_partyUse->setFocus();
    });
    connect(m_partyUse, &QPushButton::clicked, e, &DocumentEntry::partySearchUse);
    EntryKeys::onEnter(m_partyUse, [e] { e->partySearchUse(); });
    connect(m_partyCancel, &QPushButton::clicked, e, &DocumentEntry::partySearchCancel);
    for (QWidget* w : {static_cast<QWidget*>(m_partySearchText), static_cast<QWidget*>(m_partyGrid),
                       static_cast<QWidget*>(m_partyUse)})
        onEscape(w, [e] { e->partySearchCancel(); });

    // Quick add: Enter moves through the fields to the save button.
    using F = PartyLookup::Field;
    // Builds the Enter order from the fields, with the term combo in Term's slot, ending at the
    // save button.
    QList<QWidget*> order;
    for (F f : PartyLookup::fields()) {
        if (f == F::Term) {
            order << m_quickTerm;
            continue;
        }
        QLineEdit* edit = quickAddEdit(f);
        order << edit;
        // Text typed into each edit goes straight into the lookup's value for that field; the
        // term's value is set on activation instead.
        connect(edit, &QLineEdit::textEdited, e,
                [e, f](const QString& text) { e->partyLookup()->setValue(f, text); });
    }
    order << m_quickSave;
    EntryKeys::chain(order, false);
    // activated fires only for a user's choice, not for the setCurrentIndex(-1) resets. After a
    // choice, focus jumps to Address1, so that field must be a line edit or quickAddEdit returns
    // nullptr.
    connect(m_quickTerm, &QComboBox::activated, this, [this, e](int index) {
        e->partyLookup()->setValue(F::Term, m_quickTerm->itemText(index));
        quickAddEdit(F::Address1)->setFocus();
    });
    connect(m_quickSave, &QPushButton::clicked, e, &DocumentEntry::quickAddSave);
    EntryKeys::onEnter(m_quickSave, [e] { e->quickAddSave(); });
    connect(m_quickCancel, &QPushButton::clicked, e, &DocumentEntry::quickAddCancel);
    // Escape cancels the quick add from every widget in the order, the save button included.
    for (QWidget* w : order)
        onEscape(w, [e] { e->quickAddCancel(); });
}

// Moves focus only when the entry's focusMoves counter differs from the last one applied, so
// repeated refreshes don't pull focus back. For example, if 4 was applied and the entry moves to 5
// with Focus::Lines, the grid is focused once, and a later refresh still at 5 returns early.
void Tmobile::applyFocus() {
    using F = DocumentEntry::Focus;
    if (m_entry->focusMoves() == m_focusMovesApplied)
        return;
    // Recorded before the switch, so a Stay request or a hidden target also uses up that move.
    m_focusMovesApplied = m_entry->focusMoves();
    QWidget* target = nullptr;
    switch (m_entry->focus()) {
    case F::Stay:
        return;
    case F::Date:
        target = m_date;
        break;
    case F::PartyCode:
        target = m_partyCode;
        break;
    case F::Term:
        target = m_term;
        break;
    case F::Staff:
        target = m_staff;
        break;
    case F::Reference:
        target = m_reference;
        break;
    case F::CustomerDiscount:
        target = m_customerDiscount;
        break;
    case F::Lines:
        target = m_lines;
        break;
    case F::LineCode:
        target = m_lineCode;
        break;
    case F::LineName:
        target = m_lineName;
        break;
    case F::LineSerial:
        target = m_serial;
        break;
    case F::LineDetail:
        target = m_detail;
        break;
    case F::LineQuantity:
        target = m_quantity;
        break;
    case F::LinePrice:
        target = m_price;
        break;
    case F::LineDiscount:
        target = m_lineDiscount;
        break;
    case F::LineOk:
        target = m_lineOk;
        break;
    // Before the search text gets focus, the page is reset from the lookup: its mode on the radios
    // (signals blocked) and its current text.
    case F::PartySearchText: {
        const QSignalBlocker a(m_partyByCode), b(m_partyByName);
        const bool byCode = m_entry->partyLookup()->by() == PartyLookup::By::Code;
        m_partyByCode->setChecked(byCode);
        m_partyByName->setChecked(!byCode);
        showText(m_partySearchText, m_entry->partyLookup()->text());
        target = m_partySearchText;
        break;
    }
    // Opening the quick add shows the last code and clears every edit (Term's slot is nullptr and
    // is skipped) and the term combo before focusing the code field.
    case F::QuickAddCode:
        m_lastCode->setText(m_entry->partyLookup()->lastCode());
        for (QLineEdit* edit : std::as_const(m_quickEdits))
            if (edit)
                edit->clear();
        m_quickTerm->setCurrentIndex(-1);
        target = quickAddEdit(PartyLookup::Field::Code);
        break;
    case F::SearchGrid:
        // The search grid's currentRowChanged connection fires here if the row changes, so the
        // entry's searchSelect receives the same row it reported.
        selectRow(m_searchGrid, m_entry->searchRow());
        target = m_searchGrid;
        break;
    }
    // Hidden targets, such as serial on a free-text line or any field of a closed panel, get no
    // focus. A line edit's text is selected so typing replaces it.
    if (target && target->isVisible()) {
        target->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(target))
            line->selectAll();
    }
}
