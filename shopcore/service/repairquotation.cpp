/*
 * Runs a quotation screen for repair work: it browses the stored quotations by number, starts a
 * new one (blank or copied from a repair job), takes header text and item lines from the screen,
 * saves, cancels and gives the data for the printed slip. The mode, the box texts in m_texts, the
 * lines, the ids of removed lines and the quotation shown are shared by every method. Methods
 * report back only through the signals shown, linesChanged, stateChanged, panelChanged and the
 * focus requests. open() comes first. An edit must begin through edit(), which records what save()
 * later compares against. New quotations get their number through NumberedSave, and edited ones go
 * through a guarded save that notices changes made elsewhere.
 */
#include "repairquotation.h"
#include "quotationstore.h"
#include "servicerules.h"
#include "serviceslipstore.h"
#include "servicestore.h"

#include "shopcore/documents/lineamount.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/usermessage.h"

QString QuotationText::NoJob(const QString& number) {
    return QStringLiteral("ไม่พบใบรับซ่อมเลขที่ %1 ...").arg(number);
}

QString QuotationText::StoredAfterAll(const QString& number) {
    return QStringLiteral("ใบเสนอราคาเลขที่ %1 ถูกบันทึกไว้แล้ว ...").arg(number);
}

// Category '0' and category '1' each have their own four captions; any other category falls back
// to the last set.
QuotationCaptions QuotationCaptions::of(QChar category) {
    if (category == QLatin1Char('0'))
        return {QStringLiteral("วันที่รับซ่อม"), QStringLiteral("เลขทะเบียน"), QStringLiteral("CC."),
                QStringLiteral("สถานที่ซ่อม")};
    if (category == QLatin1Char('1'))
        return {QStringLiteral("วันที่รับแจ้ง"), QStringLiteral("Serial No."), QStringLiteral("BTU."),
                QStringLiteral("สถานที่ซ่อม")};
    return {QStringLiteral("วันที่รับซ่อม"), QStringLiteral("เลขเครื่อง/SN:"), QStringLiteral("ขนาด"),
            QStringLiteral("อื่น ๆ")};
}

// m_save is built over m_session, so m_session must be declared, and so constructed, before it.
RepairQuotation::RepairQuotation(Connection& connection, Prompter& prompter, QObject* parent)
    : QObject(parent), m_connection(connection), m_prompter(prompter),
      m_session(connection, prompter),
      m_save(m_session, QuotationStore::numbered(),
             NumberedSaveTexts::plain(QuotationText::SaveFailed, QuotationText::TryAgain,
                                      QuotationText::StoredAfterAll)) {}

// A store error is reported but not fatal: the screen still switches to browsing and shows the
// last listed number, or an empty screen when the list could not be read.
void RepairQuotation::open() {
    try {
        m_settings = ServiceSlipStore::settings(m_connection.db());
        m_vatRates = VatRateStore::read(m_connection.db());
        reloadNumbers();
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
    setMode(Mode::Browsing);
    show(m_numbers.isEmpty() ? std::nullopt : std::optional<QString>(m_numbers.last()));
}

void RepairQuotation::reloadNumbers() {
    m_numbers = QuotationStore(m_connection.db()).numbers();
}

// While editing, only the editing commands and the line panel are on; while browsing, only the
// browsing ones. Edit and Print also need a quotation to be shown.
bool RepairQuotation::enabled(Command c) const {
    switch (c) {
    case Command::Save:
    case Command::CustomerSearch:
    case Command::Cancel:
    case Command::AddLine:
    case Command::DeleteLine:
    case Command::FinishLines:
        return editing();
    case Command::New:
    case Command::Help:
    case Command::Navigate:
    case Command::Close:
        return !editing();
    case Command::Edit:
    case Command::Print:
        return !editing() && m_quotation.has_value();
    }
    return false;
}

// The number and the customer's address and telephone are never typed. They come from the stored
// quotation or from the customer register.
bool RepairQuotation::writable(Field f) const {
    if (!editing())
        return false;
    switch (f) {
    case Field::Number:
    case Field::Add1:
    case Field::Add2:
    case Field::Tel:
        return false;
    default:
        return true;
    }
}

// Text for a box that is not writable is dropped silently, so nothing can be typed while browsing.
void RepairQuotation::setText(Field f, const QString& text) {
    if (!writable(f))
        return;
    m_texts.insert(f, text);
    // A new quotation dated another day takes the rate in force on that day.
    if (f == Field::Date && m_mode == Mode::Inserting)
        if (const QString rate = m_proposedTax.follow(text, this->text(Field::Tax));
            !rate.isEmpty()) {
            // The proposed rate replaces the tax box, and shown() makes the screen show the new
            // rate.
            m_texts.insert(Field::Tax, rate);
            emit shown();
        }
    // Discount and tax feed charge(), so the totals are recomputed from the new text.
    if (f == Field::Discount || f == Field::Tax)
        emit linesChanged();
}

// A percent box that does not read as a percent counts as a default Money, so half-typed text
// still gives a charge.
QuotationCharge RepairQuotation::charge() const {
    const Money sum = PrintedSumOf(m_lines);
    const auto percent = [&](Field f) {
        return ReadNumberText(text(f), NumberRange::Percent).value.value_or(Money()).toDouble();
    };
    return QuotationChargeOf(sum, percent(Field::Discount), percent(Field::Tax));
}

void RepairQuotation::setMode(Mode mode) {
    m_mode = mode;
    // Leaving for browsing closes the line panel without emitting panelChanged; the stateChanged
    // below is the only signal.
    if (mode == Mode::Browsing)
        m_panelOpen = false;
    emit stateChanged();
}

// Discount and tax start at "0" so that charge() and headerFromBoxes() can read them before
// anything is typed.
void RepairQuotation::clearTexts() {
    m_texts.clear();
    m_texts.insert(Field::Discount, QStringLiteral("0"));
    m_texts.insert(Field::Tax, QStringLiteral("0"));
}

// A blank code skips the lookup. A blank or unknown code clears the three fields. A store error
// from the lookup passes to the caller.
void RepairQuotation::fillCustomer(const QString& code) {
    std::optional<CustomerRecord> c;
    if (!code.trimmed().isEmpty())
        c = ServiceStore(m_connection.db()).customer(code);
    m_texts.insert(Field::Add1, c ? c->address1 : QString());
    m_texts.insert(Field::Add2, c ? c->address2 : QString());
    m_texts.insert(Field::Tel, c ? c->tel : QString());
}

// Copies the item and the customer of a job record into the boxes; serNo1 goes to Serial and
// serNo2 to Size. The number and date are left to the caller.
void RepairQuotation::fillItem(const ServiceJob& h) {
    m_texts.insert(Field::CustNo, h.custNo);
    m_texts.insert(Field::CustName, h.custName);
    m_texts.insert(Field::Type, h.type);
    m_texts.insert(Field::Brand, h.brand);
    m_texts.insert(Field::Model, h.model);
    m_texts.insert(Field::Serial, h.serNo1);
    m_texts.insert(Field::Fault, h.damage);
    m_texts.insert(Field::Colour, h.color);
    m_texts.insert(Field::Size, h.serNo2);
    m_texts.insert(Field::Place, h.locate);
    m_texts.insert(Field::Discount, EntryFigureText(h.discount));
    m_texts.insert(Field::Tax, VatRateText(h.tax));
    fillCustomer(h.custNo);
}

// Everything is cleared first, so a missing number, an unknown number or a failed read leaves an
// empty screen with nothing to print. m_printNumber follows the quotation actually loaded.
void RepairQuotation::show(const std::optional<QString>& number) {
    m_quotation.reset();
    m_lines.clear();
    m_removed.clear();
    clearTexts();
    try {
        QuotationStore store(m_connection.db());
        if (number)
            m_quotation = store.load(*number);
        if (m_quotation) {
            const ServiceJob& q = *m_quotation;
            m_lines = store.linesOf(q.servNo);
            m_texts.insert(Field::Number, q.servNo);
            m_texts.insert(Field::Date, q.servDate);
            fillItem(q);
        }
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
    m_printNumber = m_quotation ? m_quotation->servNo : QString();
    emit shown();
    emit linesChanged();
    emit stateChanged();
}

// Ignored while editing, like last() below, so the typed edits are not thrown away.
void RepairQuotation::first() {
    if (!editing() && !m_numbers.isEmpty())
        show(m_numbers.first());
}

void RepairQuotation::last() {
    if (!editing() && !m_numbers.isEmpty())
        show(m_numbers.last());
}

void RepairQuotation::prior() {
    step(-1);
}

void RepairQuotation::next() {
    step(1);
}

// Needs a quotation shown. At either end of the list NeighbourNumber gives an empty text and the
// screen stays where it is.
void RepairQuotation::step(int by) {
    if (editing() || !m_quotation)
        return;
    if (const QString number = NeighbourNumber(m_numbers, m_quotation->servNo, by);
        !number.isEmpty())
        show(number);
}

// Reads the settings and the numbers again, but not the tax rates. On failure the screen is left
// unchanged. Otherwise the current quotation stays if it is still listed, or else the last number
// is shown.
void RepairQuotation::refresh() {
    if (editing())
        return;
    try {
        m_settings = ServiceSlipStore::settings(m_connection.db());
        reloadNumbers();
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return;
    }
    const QString current = m_quotation ? m_quotation->servNo : QString();
    show(m_numbers.contains(current) ? current
         : m_numbers.isEmpty()       ? std::optional<QString>()
                                     : std::optional<QString>(m_numbers.last()));
}

// Takes the first number, in list order, that compares at or above the text as a string. With
// Q001, Q005, Q010, "Q004" gives Q005. "Q2" compares above all three and gives Q010, the last.
void RepairQuotation::searchNumber(const QString& text) {
    if (editing() || m_numbers.isEmpty())
        return;
    for (const QString& n : m_numbers)
        if (n >= text) {
            show(n);
            return;
        }
    show(m_numbers.last());
}

// Returns whether a quotation was found; a store error is reported and counts as not found.
bool RepairQuotation::searchSerial(const QString& text) {
    if (editing())
        return false;
    try {
        if (const auto n = QuotationStore(m_connection.db()).firstBySerial(text)) {
            show(*n);
            return true;
        }
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
    return false;
}

// Refused while editing. A failed read of the settings is reported, and the quotation starts under
// the settings and rates already held.
bool RepairQuotation::startNew() {
    if (!enabled(Command::New))
        return false;
    // The tax system and the rates as they are saved now, though this window was open before.
    try {
        m_settings = ServiceSlipStore::settings(m_connection.db());
        m_vatRates = VatRateStore::read(m_connection.db());
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
    m_quotation.reset();
    m_lines.clear();
    m_removed.clear();
    clearTexts();
    // The temporary number stays until save() gets a real one from the numbered series.
    m_texts.insert(Field::Number, QuotationText::TempNumber);
    const QDate today = QDate::currentDate();
    m_texts.insert(Field::Date, ThaiDateText(today));
    // Under value-added tax a quotation starts with the rate in force on the day.
    if (const QString rate = m_proposedTax.start(m_settings.valueAddedTax, m_vatRates, today);
        !rate.isEmpty())
        m_texts.insert(Field::Tax, rate);
    setMode(Mode::Inserting);
    return true;
}

// After a blank start, the screen is asked for the customer search first.
void RepairQuotation::newQuotation() {
    if (!startNew())
        return;
    emit shown();
    emit linesChanged();
    emit customerSearchRequested();
}

// The job is read before startNew(), so an unknown number or a read error leaves the current
// screen and mode untouched.
bool RepairQuotation::quoteJob(const QString& servNo) {
    std::optional<ServiceJob> job;
    QList<ServiceLine> lines;
    try {
        ServiceStore store(m_connection.db());
        job = store.load(servNo);
        if (job)
            lines = store.linesOf(servNo);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    if (!job) {
        m_prompter.information(QuotationText::NoJob(servNo));
        return false;
    }
    if (!startNew())
        return false;
    // The item, its customer, the discount and tax of the job, and the parts and labour found.
    try {
        // A failure here is only reported; the new quotation keeps whatever boxes were filled
        // before it, and the lines are still copied. The job's discount and tax replace the
        // proposed rate.
        fillItem(*job);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
    // Clearing autoId makes save() treat each copied line as new, and clearing servNo and stkPost
    // detaches it from the job.
    for (ServiceLine l : lines) {
        l.autoId.reset();
        l.servNo.clear();
        l.stkPost = 0;
        m_lines << l;
    }
    emit shown();
    emit linesChanged();
    emit focusRequested(Field::Type);
    return true;
}

// Shows the quotation again before opening it, so the edit starts from what is stored now.
void RepairQuotation::edit() {
    if (!enabled(Command::Edit))
        return;
    // The edit starts from the quotation and its lines as stored now; the save compares them
    // again.
    show(m_quotation->servNo);
    if (!m_quotation) {
        m_prompter.information(EditGuard::goneMessage());
        refresh();
        return;
    }
    // m_readAtStart is what saveEdited() compares the stored record with, to notice changes made
    // elsewhere since this point.
    m_readAtStart = ServiceStore::guardedValues(*m_quotation, m_lines);
    setMode(Mode::Editing);
    emit focusRequested(Field::Date);
}

// A store error is reported and gives an empty list.
QList<QPair<QString, QString>> RepairQuotation::customerList() const {
    try {
        return ServiceStore(m_connection.db()).customers(true);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return {};
    }
}

// An unknown code returns false with no message. withDate also resets the date to today.
bool RepairQuotation::takeCustomer(const QString& code, bool withDate) {
    if (!editing())
        return false;
    try {
        const auto c = ServiceStore(m_connection.db()).customer(code);
        if (!c)
            return false;
        m_texts.insert(Field::CustNo, c->code);
        m_texts.insert(Field::CustName, c->name);
        m_texts.insert(Field::Add1, c->address1);
        m_texts.insert(Field::Add2, c->address2);
        m_texts.insert(Field::Tel, c->tel);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    if (withDate)
        m_texts.insert(Field::Date, ThaiDateText(QDate::currentDate()));
    emit shown();
    emit focusRequested(Field::Type);
    return true;
}

// Opens the line panel with quantity and discount at "0" and sends focus to the product search.
void RepairQuotation::addLine() {
    if (!enabled(Command::AddLine))
        return;
    m_line.clear();
    m_line.insert(LineField::Qty, QStringLiteral("0"));
    m_line.insert(LineField::Discount, QStringLiteral("0"));
    m_panelOpen = true;
    emit panelChanged();
    emit lineFocusRequested(LineField::Search);
}

// Text typed while the panel is closed is dropped.
void RepairQuotation::setLineText(LineField f, const QString& text) {
    if (m_panelOpen)
        m_line.insert(f, text);
}

// A store error is reported and returns the rows gathered so far, possibly none.
QList<QPair<QString, QString>> RepairQuotation::productRows() const {
    QList<QPair<QString, QString>> out;
    try {
        for (const ServiceStore::ProductRow& r : ServiceStore(m_connection.db()).products(false))
            out << qMakePair(r.code, r.name);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
    return out;
}

// The selling price comes from the record's PRO_SPRICE column, "0" when it is null. Quantity and
// discount are reset each time a product is chosen.
bool RepairQuotation::chooseProduct(const QString& code) {
    if (!m_panelOpen)
        return false;
    try {
        const auto p = ServiceStore(m_connection.db()).product(code);
        if (!p)
            return false;
        m_line.insert(LineField::Code, p->code);
        m_line.insert(LineField::Name, p->name);
        m_line.insert(LineField::Qty, QStringLiteral("0"));
        m_line.insert(LineField::Unit, p->unit);
        const QVariant price = p->record.value(QStringLiteral("PRO_SPRICE"));
        m_line.insert(LineField::Price,
                      price.isNull() ? QStringLiteral("0") : EntryFigureText(price.toDouble()));
        m_line.insert(LineField::Discount, QStringLiteral("0"));
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    emit panelChanged();
    emit lineFocusRequested(LineField::Qty);
    return true;
}

// Refused without a product code. Blank quantity, price and discount count as "0".
bool RepairQuotation::putLine() {
    if (!m_panelOpen || lineText(LineField::Code).trimmed().isEmpty())
        return false;
    for (LineField f : {LineField::Qty, LineField::Price, LineField::Discount})
        if (lineText(f).trimmed().isEmpty())
            m_line.insert(f, QStringLiteral("0"));
    const struct {
        LineField field;
        NumberRange range;
    } entries[] = {{LineField::Qty, NumberRange::Quantity},
                   {LineField::Price, NumberRange::Amount},
                   {LineField::Discount, NumberRange::Percent}};
    Money values[3];
    // They are read in order. The first that fails its range is reported and gets the focus, the
    // panel stays open and no line is added.
    for (int i = 0; i < 3; ++i) {
        const NumberReading r = ReadNumberText(lineText(entries[i].field), entries[i].range);
        if (!r.value) {
            m_prompter.information(r.refusal);
            emit panelChanged();
            emit lineFocusRequested(entries[i].field);
            return false;
        }
        values[i] = *r.value;
    }
    ServiceLine l;
    l.sprNo = lineText(LineField::Code).trimmed();
    l.descrip = lineText(LineField::Name);
    l.qty = values[0].toDouble();
    l.unit = lineText(LineField::Unit);
    l.unitPrice = values[1];
    l.disc = values[2].toDouble();
    // A discount of 0 or below is passed to LineAmount as 0. The line has no autoId, so save()
    // stores it as a new line.
    l.sum = LineAmount(l.qty, l.unitPrice, l.disc > 0 ? l.disc : 0).price;
    m_lines << l;
    m_panelOpen = false;
    emit panelChanged();
    emit linesChanged();
    return true;
}

// Only lines that were stored have an autoId, and those ids are kept in m_removed for save() to
// delete. A line added in this edit is simply dropped.
void RepairQuotation::deleteLine(int row) {
    if (!enabled(Command::DeleteLine))
        return;
    if (row < 0 || row >= m_lines.size()) {
        m_prompter.information(QuotationText::NoLine);
        return;
    }
    const ServiceLine l = m_lines.takeAt(row);
    if (l.autoId)
        m_removed << *l.autoId;
    emit linesChanged();
}

// Closes the panel and drops the line being typed.
void RepairQuotation::finishLines() {
    if (!m_panelOpen)
        return;
    m_panelOpen = false;
    emit panelChanged();
}

// Discount, tax and date are checked in that order. The first bad one is reported, gets the focus,
// and returns nothing.
std::optional<ServiceJob> RepairQuotation::headerFromBoxes() {
    const NumberReading discount = ReadNumberText(text(Field::Discount), NumberRange::Percent);
    if (!discount.value) {
        m_prompter.information(discount.refusal);
        emit focusRequested(Field::Discount);
        return std::nullopt;
    }
    const NumberReading tax = ReadNumberText(text(Field::Tax), NumberRange::Percent);
    if (!tax.value) {
        m_prompter.information(tax.refusal);
        emit focusRequested(Field::Tax);
        return std::nullopt;
    }
    if (!IsThaiDate(text(Field::Date))) {
        m_prompter.information(QuotationText::BadDate);
        emit focusRequested(Field::Date);
        return std::nullopt;
    }
    // An edit starts from the stored record, so its number and any columns not on the screen are
    // kept. A new quotation starts blank.
    ServiceJob h = m_mode == Mode::Editing && m_quotation ? *m_quotation : ServiceJob();
    h.servDate = text(Field::Date);
    h.custNo = text(Field::CustNo).trimmed();
    h.custName = text(Field::CustName);
    h.type = text(Field::Type);
    h.brand = text(Field::Brand);
    h.model = text(Field::Model);
    h.serNo1 = text(Field::Serial);
    h.damage = text(Field::Fault);
    h.color = text(Field::Colour);
    h.serNo2 = text(Field::Size);
    h.locate = text(Field::Place);
    h.discount = discount.value->toDouble();
    h.tax = tax.value->toDouble();
    // charge() reads the same two boxes again, which have just passed the check.
    const QuotationCharge c = charge();
    h.sum = c.sum;
    h.total = c.total;
    return h;
}

bool RepairQuotation::save() {
    if (!editing())
        return false;
    std::optional<ServiceJob> header = headerFromBoxes();
    if (!header)
        return false;
    // A new quotation is numbered from the series inside the run. The callback reports whether
    // saveNew wrote the record.
    if (m_mode == Mode::Inserting) {
        const QueueSeries series{QuotationHead, QStringLiteral("Quo_Serv"),
                                 QStringLiteral("QUE_QUO_V"), QStringLiteral("SERV_NO")};
        const std::optional<NumberedSave::Saved> saved =
            m_save.run(series, [&](const NumberProvider& number) {
                return QuotationStore(m_connection.db())
                    .saveNew(*header, m_lines, number)
                    .has_value();
            });
        if (!saved)
            return false;
        // When the save turns out to have been stored after all, the record as written is taken.
        // Otherwise the number handed out is put on the header.
        if (saved->settled)
            header = saved->settled->written<ServiceJob>();
        else
            header->servNo = saved->number;
    } else {
        // The edits stay on the screen when the save fails: save again, or cancel.
        EditGuard::Result r;
        const bool ran = m_session.guarded(
            [&] {
                // Lines without an autoId are the new ones. Stored lines that were removed are
                // passed through m_removed.
                QList<ServiceLine> added;
                for (const ServiceLine& l : m_lines)
                    if (!l.autoId)
                        added << l;
                r = QuotationStore(m_connection.db())
                        .saveEdited(*header, m_readAtStart, added, m_removed);
            },
            [] { return QuotationText::SaveFailed; });
        // The guarded run already reported the failure; the mode stays editing.
        if (!ran)
            return false;
        if (r.outcome != EditGuard::Outcome::Written) {
            // Changed or removed at another station meanwhile: nothing was written, and what
            // is stored now is shown, to be edited again from there.
            setMode(Mode::Browsing);
            if (r.outcome == EditGuard::Outcome::Gone) {
                m_prompter.information(EditGuard::goneMessage());
                m_quotation.reset();
                refresh();
                return false;
            }
            show(header->servNo);
            m_prompter.information(EditGuard::changedOnSaveMessage(
                ServiceStore::shownValues(m_quotation.value_or(*header), m_lines)));
            return false;
        }
    }
    setMode(Mode::Browsing);
    // A failed reload of the numbers does not undo the save; the saved quotation is still shown.
    m_session.guarded([this] { reloadNumbers(); });
    show(header->servNo);
    return true;
}

// Returns to the stored quotation being edited. A new one is dropped in favour of the last number.
// show() discards the typed lines and removals.
void RepairQuotation::cancel() {
    if (!editing())
        return;
    const std::optional<QString> shownNumber =
        m_quotation
            ? std::optional<QString>(m_quotation->servNo)
            : (m_numbers.isEmpty() ? std::nullopt : std::optional<QString>(m_numbers.last()));
    setMode(Mode::Browsing);
    show(shownNumber);
}

// Follows the number last loaded by show(), not the boxes, so an unsaved quotation has no slip.
std::optional<QuotationSlipData> RepairQuotation::slipData() const {
    if (m_printNumber.isEmpty())
        return std::nullopt;
    try {
        return QuotationStore(m_connection.db()).slip(m_printNumber);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return std::nullopt;
    }
}
