/*
 * Drives one register window from its RegisterConfig. It holds the record shown, the entry texts
 * keyed by upper-case field, a mode of browsing, adding or editing, and the search panel's state,
 * and tells the screen what to do through signals. Every store call goes through attempt(), which
 * turns a StoreError into a message. show() is the one path by which a record reaches the entries:
 * it works out the balance, reloads the records grid and refills the texts. Edit and delete first
 * reread the stored record, and save and delete write through the store's guarded calls, so a
 * change made at another station is shown rather than overwritten.
 */
#include "registerworkflow.h"

#include "entryvalues.h"
#include "shopcore/foundation/editguard.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/schema.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/usermessage.h"

const QString RegisterWorkflow::DeleteQuestion = QStringLiteral("ต้องการลบข้อมูลนี้ ?");
const QString RegisterWorkflow::DuplicateMessage = QStringLiteral("รหัสข้อมูลซ้ำ ...");
const QString RegisterWorkflow::BarcodeMessage = QStringLiteral("รหัส 13 หลัก ( EAN13 ) เท่านั้น");

namespace {

const QString LockedMessage =
    QStringLiteral("ไม่สามารถบันทึกข้อมูลได้ อาจเกิดจาก User อื่นกำลัง Lock ข้อมูล อยู่ ");

// Duplicate-key and lock errors get the register's own texts; every other kind uses UserMessage's
// wording.
QString messageFor(const StoreError& e) {
    switch (e.kind()) {
    case StoreError::Kind::DuplicateKey:
        return RegisterWorkflow::DuplicateMessage;
    case StoreError::Kind::Locked:
        return LockedMessage;
    default:
        return UserMessage(e);
    }
}

} // namespace

// Entry, code and name fields are upper-cased once, so that lookups in m_texts and in rowOf maps
// match. m_records exists only when the config asks for a records grid, and every use checks it
// for null.
RegisterWorkflow::RegisterWorkflow(RegisterConfig config, const QSqlDatabase& db,
                                   Prompter& prompter, QObject* parent)
    : QObject(parent), m_config(std::move(config)),
      m_store(db, m_config.table, m_config.codeField, m_config.nameField), m_prompter(prompter) {
    for (RegisterEntry& e : m_config.entries)
        e.field = e.field.toUpper();
    m_config.codeField = m_config.codeField.toUpper();
    m_config.nameField = m_config.nameField.toUpper();
    m_rows = std::make_unique<RegisterRowsModel>(m_store, m_config.search.codeColumn,
                                                 m_config.search.nameColumn);
    if (m_config.recordsGrid)
        m_records = std::make_unique<RegisterRowsModel>(m_store, m_config.search.codeColumn,
                                                        m_config.search.nameColumn);
}

RegisterWorkflow::~RegisterWorkflow() = default;

// Returns true only when the step ran without a StoreError; any other exception passes through.
template <typename F> bool RegisterWorkflow::attempt(F&& step) {
    try {
        step();
        return true;
    } catch (const StoreError& e) {
        m_prompter.information(messageFor(e));
        return false;
    }
}

// The window opens in code order on the last record by code, and the beside texts are read only
// here. stateChanged is emitted even when the read failed.
void RegisterWorkflow::open() {
    m_order = RegisterOrder::Code;
    attempt([&] {
        if (m_config.besideTexts)
            m_beside = m_config.besideTexts(m_store.db());
        show(m_store.last(RegisterOrder::Code));
    });
    emit stateChanged();
}

// Editing allows only Cancel and Save, and an open search panel allows only Close; these checks
// come before the config and hasRecord.
bool RegisterWorkflow::enabled(Command c) const {
    if (isEditing())
        return c == Command::Cancel || c == Command::Save;
    if (m_searchOpen)
        return c == Command::Close;
    switch (c) {
    case Command::Add:
        return m_config.addCommand;
    case Command::Search:
        return m_config.searchCommand;
    case Command::Refresh:
    case Command::Close:
    case Command::Navigate:
        return true;
    case Command::Edit:
        return hasRecord();
    case Command::Delete:
        return m_config.deleteCommand && hasRecord();
    case Command::AddCopy:
        return m_config.copyCommand && hasRecord();
    case Command::Barcode:
        return m_config.barcodeCommand && hasRecord();
    case Command::Envelope:
        return m_config.envelopeCommand && hasRecord();
    case Command::Cancel:
    case Command::Save:
        return false;
    }
    return false;
}

// Outside editing, typed text is dropped unless typingStartsEdit is set. In that case
// showStoredToChange first refills every text from the stored record, and only then does the typed
// text overwrite this field. In the other order the keystroke would be lost.
void RegisterWorkflow::setText(const QString& field, const QString& text) {
    const QString f = field.toUpper();
    if (!isEditing()) {
        // Where typing starts editing, it does so from the record as stored now; the typed
        // text then replaces the entry's.
        if (!m_config.typingStartsEdit || !enabled(Command::Edit) || !showStoredToChange())
            return;
        setMode(Mode::Editing);
        m_texts.insert(f, text);
        emit textChanged(f);
        return;
    }
    m_texts.insert(f, text);
    // Entries that repeat this one (the unit word beside the reorder point).
    for (const RegisterEntry& e : m_config.entries)
        if (e.echoOf.compare(f, Qt::CaseInsensitive) == 0)
            emit textChanged(e.field);
}

// The config's maxLength wins. Otherwise a text field gets its schema width, and a number field,
// an unknown field or an unknown table gets 0.
int RegisterWorkflow::maxLength(const QString& field) const {
    const RegisterEntry* e = m_config.entry(field);
    if (e && e->maxLength > 0)
        return e->maxLength;
    const TableDef* t = Schema::table(m_config.table);
    const Field* f = t ? t->field(field) : nullptr;
    return f && f->type == FieldType::Text ? f->width : 0;
}

// An echo entry repeats another entry's current text; every other field shows the beside text read
// at open.
QString RegisterWorkflow::besideText(const QString& field) const {
    const RegisterEntry* e = m_config.entry(field);
    if (e && !e->echoOf.isEmpty())
        return text(e->echoOf);
    return m_beside.value(field.toUpper());
}

void RegisterWorkflow::show(const std::optional<QVariantMap>& record) {
    m_record = record;
    m_balance.clear();
    // The balance is worked out only while browsing, so callers that leave editing set m_mode
    // before calling show.
    if (m_record && m_config.balance && !isEditing())
        m_balance = Money::fromDouble(m_config.balance(m_store.db(), *m_record)).format(2);
    // The grid of records follows the record shown (added, saved or deleted ones included).
    if (m_records)
        attempt([&] { m_records->reload(RegisterOrder::Code, m_record); });
    showTexts();
}

// The row is looked up again by code, so the record shown is the stored one. If the record has
// been deleted meanwhile, the shown record stays as it was.
void RegisterWorkflow::recordRowClicked(int row) {
    if (!m_records || isEditing() || row < 0 || row >= m_records->rowCount())
        return;
    const QVariantMap r = m_records->record(row);
    attempt([&] {
        if (auto stored = m_store.find(textOf(r.value(m_config.codeField))))
            show(stored);
    });
}

void RegisterWorkflow::showTexts() {
    m_texts.clear();
    if (m_record)
        for (const RegisterEntry& e : m_config.entries)
            m_texts.insert(e.field, EntryValues::toText(e, m_record->value(e.field)));
    emit recordShown();
}

void RegisterWorkflow::setMode(Mode mode) {
    m_mode = mode;
    emit stateChanged();
}

// m_beforeAdd lets cancel return to the record that was shown. The texts come from onAdd, or for
// "add a copy" from the copied entries of the shown record; m_record itself is left unchanged
// while adding.
void RegisterWorkflow::newRecord(bool copy) {
    const Command command = copy ? Command::AddCopy : Command::Add;
    if (!enabled(command))
        return;
    m_beforeAdd = m_record;
    QHash<QString, QString> texts;
    for (const RegisterEntry& e : m_config.entries) {
        QString t = e.onAdd;
        if (copy && e.copied && m_record)
            t = EntryValues::toText(e, m_record->value(e.field));
        texts.insert(e.field, t);
    }
    m_texts = texts;
    m_balance.clear();
    setMode(Mode::Adding);
    emit recordShown();
    emit focusRequested(m_config.codeField);
}

void RegisterWorkflow::add() {
    newRecord(false);
}
void RegisterWorkflow::addCopy() {
    newRecord(true);
}

QString RegisterWorkflow::codeOf(const QVariantMap& record) const {
    return textOf(record.value(m_config.codeField));
}

QStringList RegisterWorkflow::shownFields() const {
    QStringList fields;
    for (const RegisterEntry& e : m_config.entries)
        fields << e.field;
    return fields;
}

// Expects m_record to be set. It returns false when the record has gone, and shows its neighbour
// in that case.
bool RegisterWorkflow::showStored() {
    if (auto again = m_store.find(codeOf(*m_record))) {
        show(again);
        return true;
    }
    // Deleted at another station: the record that took its place.
    showNeighbourOf(*m_record);
    return false;
}

bool RegisterWorkflow::showStoredToChange() {
    bool found = false;
    // A store error has already shown its own message. The "gone" message appears only when the
    // read succeeded and found no record. stateChanged follows because the neighbour shown may
    // have changed hasRecord.
    if (attempt([&] { found = showStored(); }) && !found)
        m_prompter.information(EditGuard::goneMessage());
    if (!found)
        emit stateChanged();
    return found;
}

void RegisterWorkflow::showNeighbourOf(const QVariantMap& gone) {
    // Falls back to the previous record when none follows, and to no record when neither exists.
    auto after = m_store.next(m_order, gone);
    show(after ? after : m_store.prior(m_order, gone));
}

void RegisterWorkflow::edit() {
    if (!enabled(Command::Edit))
        return;
    // The record may have changed at another station since it was shown: the form starts
    // from what is stored now, and the save compares with that.
    if (!showStoredToChange())
        return;
    setMode(Mode::Editing);
    // Focus goes to the first entry, so the config must list at least one entry.
    emit focusRequested(m_config.entries.first().field);
}

void RegisterWorkflow::remove() {
    if (!enabled(Command::Delete))
        return;
    // The question is asked over the record as stored now; a change between the question
    // and the delete refuses the delete.
    if (!showStoredToChange())
        return;
    if (!m_prompter.askYesNo(DeleteQuestion))
        return;
    // The shown record is copied before the store calls replace m_record.
    const QVariantMap shown = *m_record;
    bool changed = false;
    attempt([&] {
        const EditGuard::Result r = m_store.removeIfUnchanged(codeOf(shown), shownFields(), shown);
        // Changed shows the record as it is stored now and warns. Any other outcome, whether
        // deleted now or already gone, moves to the neighbour.
        changed = r.outcome == EditGuard::Outcome::Changed;
        if (changed)
            show(r.stored);
        else // deleted now, or already by another station: either way it is gone
            showNeighbourOf(shown);
    });
    if (changed)
        m_prompter.information(EditGuard::changedOnDeleteMessage());
    emit stateChanged();
}

void RegisterWorkflow::refresh() {
    if (!enabled(Command::Refresh))
        return;
    attempt([&] {
        if (m_record)
            showStored();
        else
            show(m_store.last(m_order));
    });
    emit stateChanged();
}

void RegisterWorkflow::cancel() {
    if (!isEditing())
        return;
    // Cancel returns to the record shown before the add, or to the record being edited, reread
    // from the store. If that record has gone, it shows the last record in the current order.
    const std::optional<QVariantMap> back = m_mode == Mode::Adding ? m_beforeAdd : m_record;
    // Browsing is set before show runs, so show works out the balance.
    m_mode = Mode::Browsing;
    attempt([&] {
        std::optional<QVariantMap> again;
        if (back)
            again = m_store.find(textOf(back->value(m_config.codeField)));
        show(again ? again : m_store.last(m_order));
    });
    emit stateChanged();
}

// Checks run in this order: number or date, then the choice list, then the problem function. The
// first failure refuses and puts focus back on the entry.
bool RegisterWorkflow::checkEntry(const RegisterEntry& e) {
    if (!leave(e.field))
        return false;
    if (!e.notAChoiceMessage.isEmpty() && !e.choices.contains(text(e.field))) {
        refuse(e.notAChoiceMessage, e.field);
        return false;
    }
    if (e.problem) {
        if (const QString problem = e.problem(text(e.field)); !problem.isEmpty()) {
            refuse(problem, e.field);
            return false;
        }
    }
    return true;
}

void RegisterWorkflow::refuse(const QString& message, const QString& field) {
    m_prompter.information(message);
    emit focusRequested(field);
}

// A zeroWhenEmpty field that has no entry is written only when its value would be null, and then
// as 0. While editing, a stored 12.5 is left out of the values, so the update does not touch it.
QVariantMap RegisterWorkflow::valuesToSave() const {
    QVariantMap values;
    for (const RegisterEntry& e : m_config.entries)
        values.insert(e.field, EntryValues::toStored(e, text(e.field)));
    for (const QString& f : m_config.zeroWhenEmpty) {
        const QString field = f.toUpper();
        QVariant v = values.contains(field)                ? values.value(field)
                     : m_mode == Mode::Editing && m_record ? m_record->value(field)
                                                           : QVariant();
        if (v.isNull())
            values.insert(field, 0.0);
    }
    return values;
}

bool RegisterWorkflow::save() {
    if (!isEditing())
        return false;
    const QString typedCode = text(m_config.codeField);
    // A code of the wrong length gets the missing-code message. For example, with codeLength 13,
    // "123" is refused just like an empty code.
    if (typedCode.trimmed().isEmpty() ||
        (m_config.codeLength > 0 && typedCode.length() != m_config.codeLength)) {
        refuse(m_config.missingCodeMessage, m_config.codeField);
        return false;
    }
    if (m_mode == Mode::Adding && !m_config.duplicateOnSaveMessage.isEmpty()) {
        bool taken = false;
        // A store error while checking for duplicates stops the save, and its message has already
        // been shown.
        if (!attempt([&] { taken = m_store.exists(typedCode); }))
            return false;
        if (taken) {
            refuse(m_config.duplicateOnSaveMessage, m_config.codeField);
            return false;
        }
    }
    for (const RegisterEntry& e : m_config.entries)
        if (!checkEntry(e))
            return false;
    const QVariantMap values = valuesToSave();
    const QString code = text(m_config.codeField);
    EditGuard::Result result;
    const bool posted = attempt([&] {
        if (m_mode == Mode::Adding)
            m_store.insert(values);
        else
            result = m_store.updateIfUnchanged(codeOf(*m_record), values, *m_record);
    });
    if (posted && result.outcome == EditGuard::Outcome::Changed) {
        // Saved at another station since the editing began: writing now would silently undo
        // that. Its values are shown instead, and the user edits again from them.
        m_mode = Mode::Browsing;
        attempt([&] { show(result.stored); });
        emit stateChanged();
        m_prompter.information(EditGuard::changedOnSaveMessage());
        return false;
    }
    const bool gone = posted && result.outcome == EditGuard::Outcome::Gone;
    // After a failed write or a vanished record, the mode stays as it was, so the typed texts
    // remain for another try.
    if (!posted || gone) {
        if (gone)
            m_prompter.information(EditGuard::goneMessage());
        emit focusRequested(m_config.codeField);
        return false;
    }
    m_mode = Mode::Browsing;
    // A successful save shows the record reread by the code as saved, in browsing mode.
    attempt([&] { show(m_store.find(code)); });
    emit stateChanged();
    return true;
}

void RegisterWorkflow::first() {
    // Navigate is enabled only while browsing with the search panel closed.
    if (enabled(Command::Navigate))
        attempt([&] { show(m_store.first(m_order)); });
}

void RegisterWorkflow::last() {
    if (enabled(Command::Navigate))
        attempt([&] { show(m_store.last(m_order)); });
}

void RegisterWorkflow::next() {
    if (!enabled(Command::Navigate) || !m_record)
        return;
    attempt([&] {
        if (auto r = m_store.next(m_order, *m_record))
            show(r);
    });
}

void RegisterWorkflow::prior() {
    if (!enabled(Command::Navigate) || !m_record)
        return;
    attempt([&] {
        if (auto r = m_store.prior(m_order, *m_record))
            show(r);
    });
}

bool RegisterWorkflow::barcode() {
    if (!enabled(Command::Barcode))
        return false;
    // Checks the code entry's text, which while browsing is the shown record's code. Only the
    // length of 13 is checked.
    if (text(m_config.codeField).size() != 13) {
        m_prompter.information(BarcodeMessage);
        return false;
    }
    emit barcodeRequested(*m_record);
    return true;
}

void RegisterWorkflow::envelope() {
    if (enabled(Command::Envelope))
        emit envelopeRequested(*m_record);
}

// Applies only while editing and only to an entry in the config. An empty number and a blank date
// pass; when the text fails, focus returns to the entry.
bool RegisterWorkflow::leave(const QString& field) {
    const RegisterEntry* e = m_config.entry(field);
    if (!isEditing() || !e)
        return true;
    const QString t = text(e->field);
    bool good = true;
    if (e->kind == EntryKind::Number && !t.trimmed().isEmpty())
        good = IsNumberText(t, m_prompter, e->range);
    else if (e->kind == EntryKind::DateText && !EntryValues::isBlankDate(t))
        good = ThaiDateToDate(t, m_prompter).isValid();
    if (!good)
        emit focusRequested(e->field);
    return good;
}

void RegisterWorkflow::enter(const QString& field) {
    const int i = m_config.indexOf(field);
    if (i < 0 || !leave(field))
        return;
    const RegisterEntry& e = m_config.entries.at(i);
    // While adding, a code that already exists is refused at once on Enter. A store error here
    // also keeps the cursor in the code entry.
    if (e.field == m_config.codeField && m_mode == Mode::Adding) {
        bool taken = false;
        if (!attempt([&] { taken = m_store.exists(text(e.field)); }) || taken) {
            if (taken)
                m_prompter.information(DuplicateMessage);
            emit focusRequested(e.field);
            return;
        }
    }
    const QString t = text(e.field);
    if (m_mode == Mode::Adding && !t.isEmpty())
        for (const QString& target : e.fillOnEnterWhileAdding) {
            m_texts.insert(target.toUpper(), t);
            emit textChanged(target.toUpper());
        }
    if (e.enterSaves && isEditing()) {
        if (t.trimmed().isEmpty())
            m_prompter.information(e.emptyOnEnterMessage);
        else
            save();
        return;
    }
    if (!e.enterGoesTo.isEmpty()) {
        emit focusRequested(e.enterGoesTo.toUpper());
        return;
    }
    // Enter on the last entry wraps around. For example, with 5 entries, Enter at index 4 goes to
    // index 0.
    emit focusRequested(m_config.entries.at((i + 1) % m_config.entries.size()).field);
}

void RegisterWorkflow::picked(const QString& field) {
    const int i = m_config.indexOf(field);
    // After a pick from a choice list, focus moves to the next entry without running the leave
    // checks.
    if (i >= 0)
        emit focusRequested(m_config.entries.at((i + 1) % m_config.entries.size()).field);
}

// Search panel -------------------------------------------------------------------------------

QString RegisterWorkflow::searchLabel() const {
    const SearchPanelStyle& s = m_config.search;
    // Without modeChoice the name-mode caption is always used.
    return s.modeChoice && m_order == RegisterOrder::Code ? s.codeModeLabel : s.nameModeLabel;
}

void RegisterWorkflow::reloadRows() {
    m_rows->reload(m_order, m_record);
}

void RegisterWorkflow::openSearch() {
    if (!enabled(Command::Search))
        return;
    // The code shown is remembered so that closing the panel returns to it. The order becomes the
    // configured initial mode, or Name when the panel offers no choice.
    m_searchOpen = true;
    m_remembered = m_record ? textOf(m_record->value(m_config.codeField)) : QString();
    m_order = m_config.search.modeChoice ? m_config.search.initialMode : RegisterOrder::Name;
    m_searchText.clear();
    attempt([&] { reloadRows(); });
    emit stateChanged();
    emit searchTextChanged(m_searchText);
    emit searchFocusRequested(false);
}

void RegisterWorkflow::setSearchMode(RegisterOrder mode) {
    if (!m_searchOpen || !m_config.search.modeChoice || mode == m_order)
        return;
    // Only the order changes; the rows are reloaded around the same record.
    m_order = mode; // the record shown stays
    attempt([&] { reloadRows(); });
    emit stateChanged();
}

void RegisterWorkflow::searchTextEdited(const QString& text) {
    if (!m_searchOpen)
        return;
    m_searchText = text;
    // With nearestWhileTyping off, the text is only stored, for the next Enter.
    if (!m_config.search.nearestWhileTyping)
        return;
    attempt([&] {
        show(m_store.nearest(m_order, text));
        reloadRows();
    });
    // The remembered code follows the record that was found, so closing the panel keeps it.
    if (m_record)
        m_remembered = textOf(m_record->value(m_config.codeField));
}

void RegisterWorkflow::searchEnter() {
    if (!m_searchOpen)
        return;
    // Finish closes the panel on the current record. LocateThenBack looks for an exact code
    // (ignoring case) or a name prefix; when nothing is found, the record and rows stay as they
    // are.
    if (m_config.search.onEnter == SearchPanelStyle::OnEnter::Finish) {
        if (m_record)
            m_remembered = textOf(m_record->value(m_config.codeField));
        finishSearch();
        return;
    }
    attempt([&] {
        const auto found = m_order == RegisterOrder::Code
                               ? m_store.findCodeIgnoringCase(m_searchText)
                               : m_store.findNameStartingWith(m_searchText);
        if (found) {
            show(found);
            m_remembered = textOf(found->value(m_config.codeField));
            reloadRows();
        }
    });
    emit searchFocusRequested(true);
}

void RegisterWorkflow::searchRowClicked(int row) {
    if (!m_searchOpen || row < 0 || row >= m_rows->rowCount())
        return;
    // The grid row is shown directly without rereading the store. The entry takes the row's code
    // or name according to the mode.
    const QVariantMap r = m_rows->record(row);
    const bool byCode = m_config.search.clickCopiesByMode && m_order == RegisterOrder::Code;
    m_searchText = textOf(r.value(byCode ? m_config.codeField : m_config.nameField));
    m_remembered = textOf(r.value(m_config.codeField));
    m_rows->setCurrentRow(row);
    attempt([&] { show(r); });
    emit searchTextChanged(m_searchText);
}

void RegisterWorkflow::finishSearch() {
    if (!m_searchOpen)
        return;
    // Closing returns to code order and rereads the remembered record; if that record is gone, the
    // record shown stays.
    m_searchOpen = false;
    m_order = RegisterOrder::Code;
    attempt([&] {
        if (auto r = m_store.find(m_remembered))
            show(r);
    });
    emit stateChanged();
}
