/*
 * Shows one DocumentEntry, which the screen owns, as a toolbar over four stacked pages: the
 * document with header, totals and lines, the product search, the party search and a quick-add
 * page. Buttons, fields and keys call the entry's methods, and the entry's changed signal runs
 * refresh, which rebuilds every visible state from the entry; fields are written back with signals
 * blocked or with showText, so nothing typed is echoed back to the entry. The first showEvent
 * activates the entry and only then attaches the staff list and the search models. Credit and
 * debit notes open in a NoteWindow built from the entry's NoteDesk, and the print callbacks are
 * attached when the screen is created.
 */
#include "tmobile.h"
#include "showtext.h"

#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/preview/printentrypoints.h"
#include "shopcore/registers/registerconfig.h"
#include "shopcore/ui/closewindow.h"
#include "shopcore/ui/entryfactory.h"
#include "shopcore/ui/entrykeys.h"
#include "shopcore/ui/windowcontext.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Auto-default is turned off so the button never becomes a default button that Enter presses.
QPushButton* toolButton(const QString& caption, const QString& name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// Display fields are read-only and take no focus, so Tab passes over them.
QLineEdit* display(const QString& name) {
    auto* e = new QLineEdit;
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// Amounts are right-aligned with a minimum width, so figures of different lengths line up in one
// column.
QLabel* amountLabel(const QString& name) {
    auto* l = new QLabel;
    l->setObjectName(name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(120);
    return l;
}

// Sets the index and, for an editable box, the shown text, with signals blocked so nothing reaches
// the entry's chooseTerm; the text is shown even when it is not one of the items.
void setEditText(QComboBox* box, const QString& text, int index) {
    const QSignalBlocker block(box);
    box->setCurrentIndex(index);
    if (box->isEditable())
        box->setEditText(text);
}

} // namespace

Tmobile::Tmobile(std::unique_ptr<DocumentEntry> entry, QWidget* parent)
    : QWidget(parent), m_entry(std::move(entry)) {
    setObjectName(QStringLiteral("Tmobile"));
    setWindowTitle(m_entry->texts().title);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildToolbar());
    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("pages"));
    // The pages are added in this order because refresh selects the page with int(page), so the
    // order must match DocumentEntry::Page.
    m_pages->addWidget(buildDocumentPage());
    m_pages->addWidget(buildSearchPage());
    m_pages->addWidget(buildPartySearchPage());
    m_pages->addWidget(buildQuickAddPage());
    layout->addWidget(m_pages, 1);
    connectHeader();
    connectLinePanel();
    connectPages();
    // Every change in the entry rebuilds the whole screen through refresh.
    connect(m_entry.get(), &DocumentEntry::changed, this, [this] { refresh(); });
    refresh();
}

Tmobile::~Tmobile() = default;

QWidget* Tmobile::buildToolbar() {
    m_toolbar = new QWidget;
    m_toolbar->setObjectName(QStringLiteral("toolbar"));
    auto* row = new QHBoxLayout(m_toolbar);
    row->setContentsMargins(0, 0, 0, 0);
    m_add = toolButton(EntryText::Add, QStringLiteral("add"));
    m_edit = toolButton(EntryText::Edit, QStringLiteral("edit"));
    m_save = toolButton(EntryText::Save, QStringLiteral("save"));
    m_notSave = toolButton(EntryText::NotSave, QStringLiteral("notSave"));
    m_search = toolButton(QStringLiteral("?"), QStringLiteral("search"));
    m_search->setToolTip(EntryText::Search);
    // The delete button of the layout is never offered.
    for (int i = 0; i < 3; ++i)
        m_print[i] =
            toolButton(m_entry->texts().printCaptions[i], QStringLiteral("print%1").arg(i + 1));
    m_close = toolButton(EntryText::Close, QStringLiteral("close"));
    m_returnGoods = toolButton(QStringLiteral("รับคืน / ลดหนี้"), QStringLiteral("returnGoods"));
    m_debitNote = toolButton(QStringLiteral("เพิ่มหนี้"), QStringLiteral("debitNote"));
    // The navigator's small buttons, as in the registers: a skin's wide push buttons would
    // push the refresh button out of a small screen.
    const auto navigator = [](const QString& caption, const QString& name) {
        auto* b = new QToolButton;
        b->setText(caption);
        b->setObjectName(name);
        return b;
    };
    // Navigation never takes the focus away from a field.
    m_first = navigator(QStringLiteral("|<"), QStringLiteral("first"));
    m_prior = navigator(QStringLiteral("<"), QStringLiteral("prior"));
    m_next = navigator(QStringLiteral(">"), QStringLiteral("next"));
    m_last = navigator(QStringLiteral(">|"), QStringLiteral("last"));
    m_refresh = navigator(QStringLiteral("↻"), QStringLiteral("refresh"));
    for (QPushButton* b : {m_add, m_edit, m_save, m_notSave, m_search})
        row->addWidget(b);
    for (QPushButton* b : m_print)
        row->addWidget(b);
    row->addWidget(m_returnGoods);
    row->addWidget(m_debitNote);
    row->addWidget(m_close);
    row->addStretch();
    for (QToolButton* b : {m_first, m_prior, m_next, m_last, m_refresh}) {
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b);
    }

    DocumentEntry* e = m_entry.get();
    connect(m_add, &QPushButton::clicked, e, &DocumentEntry::add);
    connect(m_edit, &QPushButton::clicked, e, &DocumentEntry::edit);
    connect(m_save, &QPushButton::clicked, e, &DocumentEntry::save);
    connect(m_notSave, &QPushButton::clicked, e, &DocumentEntry::notSave);
    connect(m_search, &QPushButton::clicked, e, &DocumentEntry::openSearch);
    for (int i = 0; i < 3; ++i)
        connect(m_print[i], &QPushButton::clicked, e, [e, i] { e->print(i); });
    // Close goes through closeWindowOf, so closeEvent's confirmation still applies.
    connect(m_close, &QPushButton::clicked, this, [this] { closeWindowOf(this); });
    connect(m_returnGoods, &QPushButton::clicked, this,
            [this] { openNotes(NoteDesk::Kind::Return); });
    connect(m_debitNote, &QPushButton::clicked, this, [this] { openNotes(NoteDesk::Kind::Debit); });
    connect(m_first, &QToolButton::clicked, e, &DocumentEntry::first);
    connect(m_prior, &QToolButton::clicked, e, &DocumentEntry::prior);
    connect(m_next, &QToolButton::clicked, e, &DocumentEntry::next);
    connect(m_last, &QToolButton::clicked, e, &DocumentEntry::last);
    connect(m_refresh, &QToolButton::clicked, e, &DocumentEntry::refresh);
    return m_toolbar;
}

QWidget* Tmobile::buildDocumentPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(buildHeader(), 3);
    top->addWidget(buildTotals(), 1);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    m_lines = new QTableView;
    m_lines->setObjectName(QStringLiteral("lines"));
    m_lines->setModel(m_entry->lines());
    m_lines->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lines->verticalHeader()->hide();
    // Room for a 13-digit code and the figures; the name takes what is left.
    const int widths[] = {120, 0, 80, 70, 90, 50, 100, 90, 100, 110};
    for (int c = 0; c < EntryLinesModel::ColumnCount; ++c)
        if (widths[c] > 0)
            m_lines->setColumnWidth(c, widths[c]);
    // The name column stretches to fill whatever width the fixed columns leave.
    m_lines->horizontalHeader()->setSectionResizeMode(EntryLinesModel::Name, QHeaderView::Stretch);
    middle->addWidget(m_lines, 1);
    auto* side = new QVBoxLayout;
    m_addLine = toolButton(QStringLiteral("เพิ่ม"), QStringLiteral("addLine"));
    m_deleteLine = toolButton(QStringLiteral("ลบ"), QStringLiteral("deleteLine"));
    m_editLine = toolButton(QStringLiteral("&แก้ไข"), QStringLiteral("editLine"));
    for (QPushButton* b : {m_addLine, m_deleteLine, m_editLine}) {
        b->setFocusPolicy(Qt::NoFocus);
        side->addWidget(b);
    }
    side->addStretch();
    middle->addLayout(side);
    layout->addLayout(middle, 1);
    layout->addWidget(buildLinePanel());
    return page;
}

QFrame* Tmobile::buildHeader() {
    m_headerPanel = new QFrame;
    m_headerPanel->setObjectName(QStringLiteral("headerPanel"));
    m_headerPanel->setFrameShape(QFrame::StyledPanel);
    m_headerPanel->setAutoFillBackground(true);
    auto* grid = new QGridLayout(m_headerPanel);
    const EntryKindTexts& t = m_entry->texts();

    m_number = display(QStringLiteral("number"));
    RegisterEntry dateEntry;
    dateEntry.field = QStringLiteral("INV_DATE");
    dateEntry.kind = EntryKind::DateText;
    // The date field comes from the registers' entry factory for a DateText entry of width 10, so
    // it is entered like dates there.
    m_date = EntryFactory::lineOf(EntryFactory::create(dateEntry, 10, nullptr));
    m_partyCode = new QLineEdit;
    m_partyCode->setObjectName(QStringLiteral("partyCode"));
    // No cut at five characters: a longer code is refused with a word on Enter.
    m_partyCode->setMaxLength(PartyText::CodeWidth * 4);
    m_partyCode->setToolTip(t.partyCodeHint);
    m_partyName = display(QStringLiteral("partyName"));
    m_address1 = display(QStringLiteral("address1"));
    m_address2 = display(QStringLiteral("address2"));
    m_province = display(QStringLiteral("province"));
    m_zip = display(QStringLiteral("zip"));
    m_telFax = display(QStringLiteral("telFax"));
    m_term = new QComboBox;
    m_term->setObjectName(QStringLiteral("term"));
    // Editable only so that a stored term outside the list is shown as it is.
    m_term->setEditable(true);
    m_term->lineEdit()->setReadOnly(true);
    // The list of terms is filled once; the entry's term index picks from it in refresh.
    m_term->addItems(CreditTerms());
    m_staff = new QComboBox;
    m_staff->setObjectName(QStringLiteral("staff"));
    m_dueDate = display(QStringLiteral("dueDate"));
    m_reference = new QLineEdit;
    m_reference->setObjectName(QStringLiteral("reference"));
    m_reference->setMaxLength(20);
    m_customerDiscount = new QLineEdit;
    m_customerDiscount->setObjectName(QStringLiteral("customerDiscount"));
    m_customerDiscount->setAlignment(Qt::AlignRight);
    m_customerDiscount->setMaximumWidth(80);

    m_partyCodeCaption = new QLabel(t.partyCodeCaption);
    m_partyNameCaption = new QLabel(t.partyNameCaption);
    m_staffCaption = new QLabel(t.staffCaption);
    m_referenceCaption = new QLabel(t.referenceCaption);
    grid->addWidget(new QLabel(QStringLiteral("เลขที่")), 0, 0);
    grid->addWidget(m_number, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("วันที่")), 0, 2);
    grid->addWidget(m_date, 0, 3);
    grid->addWidget(m_partyCodeCaption, 1, 0);
    grid->addWidget(m_partyCode, 1, 1);
    grid->addWidget(m_partyNameCaption, 1, 2);
    grid->addWidget(m_partyName, 1, 3, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("ที่อยู่")), 2, 0);
    grid->addWidget(m_address1, 2, 1, 1, 5);
    grid->addWidget(m_address2, 3, 1, 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("จังหวัด")), 4, 0);
    grid->addWidget(m_province, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("รหัสไปรษณีย์")), 4, 2);
    grid->addWidget(m_zip, 4, 3);
    grid->addWidget(new QLabel(QStringLiteral("โทร. / Fax")), 4, 4);
    grid->addWidget(m_telFax, 4, 5);
    grid->addWidget(new QLabel(QStringLiteral("การชำระเงิน")), 5, 0);
    grid->addWidget(m_term, 5, 1);
    grid->addWidget(m_staffCaption, 5, 2);
    grid->addWidget(m_staff, 5, 3);
    grid->addWidget(new QLabel(QStringLiteral("วันครบกำหนด")), 5, 4);
    grid->addWidget(m_dueDate, 5, 5);
    grid->addWidget(m_referenceCaption, 6, 0);
    grid->addWidget(m_reference, 6, 1);
    grid->addWidget(new QLabel(QStringLiteral("ส่วนลดรวม %")), 6, 2);
    grid->addWidget(m_customerDiscount, 6, 3);
    // Columns 3 and 5, the right-hand fields, take the extra width.
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);
    return m_headerPanel;
}

QFrame* Tmobile::buildTotals() {
    m_totalsPanel = new QFrame;
    m_totalsPanel->setObjectName(QStringLiteral("totalsPanel"));
    m_totalsPanel->setFrameShape(QFrame::StyledPanel);
    m_totalsPanel->setAutoFillBackground(true);
    auto* grid = new QGridLayout(m_totalsPanel);
    m_discountAmount = amountLabel(QStringLiteral("customerDiscountAmount"));
    m_net = amountLabel(QStringLiteral("net"));
    m_tax = amountLabel(QStringLiteral("tax"));
    m_amountDue = amountLabel(QStringLiteral("amountDue"));
    // The amount due is shown larger and bold.
    QFont big = m_amountDue->font();
    big.setPointSize(20);
    big.setBold(true);
    m_amountDue->setFont(big);
    m_netCaption = new QLabel(QStringLiteral("มูลค่าก่อนรวมภาษี"));
    m_taxCaption = new QLabel(QStringLiteral("ภาษี"));
    grid->addWidget(new QLabel(QStringLiteral("ส่วนลดรวม")), 0, 0);
    grid->addWidget(m_discountAmount, 0, 1);
    grid->addWidget(m_netCaption, 1, 0);
    grid->addWidget(m_net, 1, 1);
    grid->addWidget(m_taxCaption, 2, 0);
    grid->addWidget(m_tax, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("รวมเงินทั้งสิ้น")), 3, 0);
    grid->addWidget(m_amountDue, 3, 1);
    // The stretch below the last row keeps the totals at the top of the panel.
    grid->setRowStretch(4, 1);
    return m_totalsPanel;
}

void Tmobile::connectHeader() {
    DocumentEntry* e = m_entry.get();
    // The date is sent as displayText, which is also what refresh compares it with.
    connect(m_date, &QLineEdit::textEdited, e,
            [this, e] { e->setDateText(m_date->displayText()); });
    EntryKeys::onEnter(m_date, [e] { e->enterDate(); });
    // On leaving the date field the entry checks the date too, and the filter gets enterDate's
    // result back.
    EntryKeys::onLeave(m_date, [e] { return e->enterDate(); });
    connect(m_partyCode, &QLineEdit::textEdited, e, &DocumentEntry::setPartyCodeText);
    EntryKeys::onEnter(m_partyCode, [e] { e->enterPartyCode(); });
    connect(m_term, &QComboBox::activated, e, &DocumentEntry::chooseTerm);
    EntryKeys::onEnter(m_term, [e] { e->enterTerm(); });
    connect(m_staff, &QComboBox::activated, e, &DocumentEntry::chooseStaff);
    // Enter passes the staff shown before asking the entry to move on, so the choice counts even
    // when no activated signal came before Enter.
    EntryKeys::onEnter(m_staff, [this, e] {
        e->chooseStaff(m_staff->currentIndex());
        e->enterStaff();
    });
    connect(m_reference, &QLineEdit::textEdited, e, &DocumentEntry::setReference);
    EntryKeys::onEnter(m_reference, [e] { e->enterReference(); });
    connect(m_customerDiscount, &QLineEdit::textEdited, e, &DocumentEntry::setCustomerDiscountText);
    EntryKeys::onEnter(m_customerDiscount, [e] { e->enterCustomerDiscount(); });

    connect(m_addLine, &QPushButton::clicked, e, &DocumentEntry::addLine);
    connect(m_deleteLine, &QPushButton::clicked, this,
            [this, e] { e->deleteLine(m_lines->currentIndex().row()); });
    connect(m_editLine, &QPushButton::clicked, this,
            [this, e] { e->editLine(m_lines->currentIndex().row()); });
    // Enter on a line edits it only while the document is being edited; otherwise it does nothing.
    EntryKeys::onEnter(m_lines, [this, e] {
        if (e->editing())
            e->editLine(m_lines->currentIndex().row());
    });
    // Insert adds a line and Delete removes one, so that a document is typed without a mouse.
    m_lines->installEventFilter(this);
}

bool Tmobile::eventFilter(QObject* watched, QEvent* event) {
    // Insert and Delete on the lines act only while editing; every other case goes to the base
    // filter.
    if (watched == m_lines && event->type() == QEvent::KeyPress && m_entry->editing()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Insert) {
            m_entry->addLine();
            return true;
        }
        if (key == Qt::Key_Delete) {
            m_entry->deleteLine(m_lines->currentIndex().row());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Activation runs once, on the first show; the flag is set before activate is called, so a failed
// activation is not tried again on a later show.
void Tmobile::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    if (!m_entry->activate())
        return;
    {
        // The staff list is refilled with signals blocked, so clearing and adding items does not
        // send a staff choice to the entry.
        const QSignalBlocker block(m_staff);
        m_staff->clear();
        m_staff->addItems(m_entry->staffNames());
    }
    // The product and party models are attached only after a successful activation, so a failed
    // activation leaves both search pages without a model.
    m_productList->setModel(m_entry->productList());
    // The figures as wide as they need, the name the rest.
    m_productList->setColumnWidth(PosProductSearch::Code, 120);
    m_productList->horizontalHeader()->setSectionResizeMode(PosProductSearch::Name,
                                                            QHeaderView::Stretch);
    for (int c : {PosProductSearch::OnHand, PosProductSearch::Cost, PosProductSearch::Price})
        m_productList->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    m_partyGrid->setModel(m_entry->partyLookup());
    m_partyGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    refresh();
}

void Tmobile::closeEvent(QCloseEvent* event) {
    // Closing gives up a document being entered; the user says so first.
    if (!m_entry->confirmGiveUp()) {
        event->ignore();
        return;
    }
    event->accept();
}

// Rebuilds the whole screen from the entry in one pass: page, toolbar, header colour and fields,
// totals, line buttons, line panel and then focus, which comes last so it acts on the final
// enabled states.
void Tmobile::refresh() {
    DocumentEntry& e = *m_entry;
    const bool editing = e.editing();
    const DocumentEntry::Page page = e.page();
    m_pages->setCurrentIndex(int(page));
    // The toolbar shows only on the document page, not on the search pages.
    m_toolbar->setVisible(page == DocumentEntry::Page::Document);

    // Toolbar.
    const EntryButtons& b = e.buttons();
    m_add->setVisible(b.add);
    m_add->setEnabled(!editing && e.isActive());
    m_edit->setVisible(e.editAllowed());
    m_edit->setEnabled(!editing && e.hasDocument());
    // Saving needs editing with the line panel closed, so a half-entered line cannot be saved.
    m_save->setEnabled(editing && !e.panel().open);
    m_notSave->setEnabled(editing);
    m_search->setEnabled(!editing && e.isActive());
    for (int i = 0; i < 3; ++i) {
        m_print[i]->setVisible(b.print[i]);
        const bool used = e.texts().printCaptions[i] != EntryText::Unused;
        // The second print button also needs the entry's own permission, and a button whose
        // caption is Unused stays disabled even when visible.
        m_print[i]->setEnabled(!editing && used && e.hasDocument() &&
                               (i != 1 || e.secondPrintEnabled()));
    }
    m_returnGoods->setVisible(e.takesReturns());
    m_returnGoods->setEnabled(!editing && e.isActive());
    m_debitNote->setVisible(e.takesDebitNotes());
    m_debitNote->setEnabled(!editing && e.isActive());
    // While the line panel is open, closing and the line buttons are disabled.
    m_close->setEnabled(!e.panel().open);
    for (QToolButton* nav : {m_first, m_prior, m_next, m_last, m_refresh})
        nav->setEnabled(!editing);

    // Header.
    const QColor colour = e.colour() == DocumentEntry::Colour::Insert ? QColor(0xa8, 0xc8, 0xff)
                          : e.colour() == DocumentEntry::Colour::Edit ? QColor(0xb0, 0xf0, 0xb0)
                                                                      : QColor(0xff, 0xff, 0x99);
    for (QFrame* f : {m_headerPanel, m_linePanel}) {
        QPalette palette = f->palette();
        palette.setColor(QPalette::Window, colour);
        f->setPalette(palette);
    }
    showText(m_number, e.number());
    // The date is compared by displayText and not with showText, which compares text(), so both
    // sides of the comparison match what setDateText is fed.
    if (m_date->displayText() != e.dateText()) {
        const QSignalBlocker block(m_date);
        m_date->setText(e.dateText());
    }
    // The date can be typed only while a document is being added.
    m_date->setReadOnly(e.mode() != DocumentEntry::Mode::Add);
    showText(m_partyCode, e.partyCodeText());
    m_partyCode->setReadOnly(!editing);
    const EntryParty& party = e.party();
    showText(m_partyName, party.name);
    showText(m_address1, party.address1);
    showText(m_address2, party.address2);
    showText(m_province, party.province);
    showText(m_zip, party.zip);
    // Fax is added after the phone with a slash only when it is not empty.
    showText(m_telFax,
             party.fax.isEmpty() ? party.tel : party.tel + QStringLiteral(" / ") + party.fax);
    setEditText(m_term, e.termText(), e.termIndex());
    m_term->setEnabled(editing);
    {
        // The staff index is set with signals blocked, so it is not sent back as a choice.
        const QSignalBlocker block(m_staff);
        m_staff->setCurrentIndex(e.staffIndex());
    }
    m_staff->setEnabled(editing);
    showText(m_dueDate, e.dueDate());
    showText(m_reference, e.reference());
    m_reference->setReadOnly(!editing);
    showText(m_customerDiscount, e.customerDiscountText());
    m_customerDiscount->setReadOnly(!editing);

    // Totals: tax and the value before it are shown for the kinds that add tax.
    const EntryTotalsResult& t = e.totals();
    m_discountAmount->setText(t.customerDiscount.format());
    m_net->setText(t.net.format());
    m_tax->setText(t.tax.format());
    m_amountDue->setText(t.amountDue.format());
    // The value before tax and the tax, with their captions, are shown or hidden together.
    for (QWidget* w : {static_cast<QWidget*>(m_netCaption), static_cast<QWidget*>(m_net),
                       static_cast<QWidget*>(m_taxCaption), static_cast<QWidget*>(m_tax)})
        w->setVisible(e.taxShown());

    // Lines.
    for (QPushButton* l : {m_addLine, m_deleteLine, m_editLine}) {
        l->setVisible(editing);
        l->setEnabled(!e.panel().open);
    }
    // When editing starts with no current line, the last line becomes current, so Enter and Delete
    // have a row to act on.
    if (editing && !m_lines->currentIndex().isValid() && e.lines()->rowCount() > 0)
        m_lines->setCurrentIndex(e.lines()->index(e.lines()->rowCount() - 1, 0));
    refreshLinePanel();
    applyFocus();
}

void Tmobile::openNotes(NoteDesk::Kind kind) {
    // The entry may decline to give a desk; then nothing opens.
    std::unique_ptr<NoteDesk> desk = m_entry->noteDesk(kind);
    if (!desk)
        return;
    // A later click replaces the held window with a new one built from a new desk.
    m_noteWindow = std::make_unique<NoteWindow>(std::move(desk), this);
    m_noteWindow->setWindowModality(Qt::WindowModal);
    // The window is released and deleted later rather than reset here, so it is not destroyed
    // inside its own finished signal.
    connect(m_noteWindow.get(), &QDialog::finished, this, [this] {
        // Gone once closed: a later click starts again from the sale then shown.
        if (m_noteWindow)
            m_noteWindow.release()->deleteLater();
    });
    m_noteWindow->show();
    m_noteWindow->raise();
    m_noteWindow->activateWindow();
    // With a sale already open in the desk, focus goes to its lines; otherwise to the sale number.
    if (m_noteWindow->desk().isOpen())
        m_noteWindow->linesTable()->setFocus();
    else
        m_noteWindow->saleNumberEdit()->setFocus();
}

Tmobile* createDocumentEntry(EntryProgram program, const WindowContext& context) {
    auto entry = std::make_unique<DocumentEntry>(
        program, context.alias, context.state->documentKind, *context.state, *context.prompter);
    auto* screen = new Tmobile(std::move(entry));
    Prompter* prompter = context.prompter;
    // The document printer maps the button to a variant: 0 gives the delivery or invoice form, 1
    // the receipt, any other the document set.
    screen->entry().setPrinter(
        [screen, prompter](const EntryPrintRequest& r, const QSqlDatabase& db) {
            const PrintVariant variant = r.button == 0   ? PrintVariant::DeliveryOrInvoice
                                         : r.button == 1 ? PrintVariant::Receipt
                                                         : PrintVariant::DocumentSet;
            printEntryDocument(screen, *prompter, db, r.number, r.kind, variant, r.line5,
                               r.preview ? PrintMode::Preview : PrintMode::Printer);
        });
    // Notes are always previewed, on layout 2 for a half page and layout 1 otherwise, whatever the
    // entry's print mode.
    screen->entry().setNotePrinter([screen, prompter](const QString& number, int kind,
                                                      bool halfPage, const QSqlDatabase& db) {
        printDocumentLayout(screen, *prompter, db,
                            noteLayoutName(halfPage ? QStringLiteral("2") : QStringLiteral("1")),
                            number, kind, PrintVariant::DeliveryOrInvoice, {}, PrintMode::Preview);
    });
    return screen;
}
