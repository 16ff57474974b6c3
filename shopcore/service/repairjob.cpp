/*
 * Controls the repair job screen: browsing the jobs of the current prefix, adding a job, editing a
 * whole job or a single field (finish date, return date, technician), and deleting one. The boxes'
 * texts live in m_texts keyed by Field; fillFrom() copies a loaded job into them, and
 * jobFromBoxes() checks them and builds a ServiceJob from them. A new job is saved through
 * NumberedSave, which draws its number inside the transaction; an edit is saved by
 * ServiceStore::saveEdited() against m_readAtStart, the job as read when editing began. enabled(),
 * visible() and writable() decide commands and boxes from the mode, the user level, the item kind
 * and m_onlyWritable.
 */
#include "repairjob.h"

#include "servicestore.h"
#include "shopcore/foundation/editguard.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/editguard.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/usermessage.h"

QString RepairText::StoredAfterAll(const QString& number) {
    return QStringLiteral("ใบรับซ่อมเลขที่ %1 ถูกบันทึกไว้แล้ว ...").arg(number);
}

// Categories '0' and '1' have their own set of six captions; any other character gets the default
// set.
JobCaptions JobCaptions::of(QChar category) {
    if (category == QLatin1Char('0'))
        return {QStringLiteral("วันที่นัดรับ"),   QStringLiteral("วันที่รับซ่อม"),
                QStringLiteral("เลขทะเบียน"), QStringLiteral("สภาพรถ / อุปกรณ์ที่ติดมาด้วย"),
                QStringLiteral("เลขไมล์"),    QStringLiteral("สถานที่ซ่อม")};
    if (category == QLatin1Char('1'))
        return {QStringLiteral("วันที่นัด"),      QStringLiteral("วันที่รับแจ้ง"),
                QStringLiteral("Serial No."), QStringLiteral("เงื่อนไขในการเข้าซ่อม"),
                QStringLiteral("BTU."),       QStringLiteral("สถานที่ซ่อม")};
    return {QStringLiteral("วันที่นัดรับ"),      QStringLiteral("วันที่รับซ่อม"),
            QStringLiteral("เลขเครื่อง/SN:"), QStringLiteral("สภาพเครื่อง / อุปกรณ์ที่ติดมาด้วย"),
            QStringLiteral("ขนาด"),         QStringLiteral("อื่น ๆ")};
}

namespace {

// Blank text, EmptyDateText, or text of only slashes and spaces (for example " /  / ") all count
// as no date.
bool isEmptyDate(const QString& text) {
    return text.trimmed().isEmpty() || text == EmptyDateText ||
           QString(text).remove(QLatin1Char('/')).trimmed().isEmpty();
}

// Every empty form is stored as EmptyDateText; shownDate() turns it back into an empty box.
QString storedDate(const QString& text) {
    return isEmptyDate(text) ? EmptyDateText : text;
}

QString shownDate(const QString& stored) {
    return isEmptyDate(stored) ? QString() : stored;
}

} // namespace

// m_save is built from m_session, so m_session must be declared before m_save in the class to be
// constructed first.
RepairJob::RepairJob(Connection& connection, Prompter& prompter, int userLevel, QObject* parent)
    : QObject(parent), m_connection(connection), m_prompter(prompter),
      m_session(connection, prompter),
      m_save(m_session, ServiceStore::numbered(),
             NumberedSaveTexts::plain(RepairText::SaveFailed, RepairText::TryAgain,
                                      RepairText::StoredAfterAll)),
      m_level(userLevel) {}

void RepairJob::open() {
    // The first store error skips every later step; for example, a failure reading brands leaves
    // the numbers unloaded and no job shown.
    try {
        ServiceStore store(m_connection.db());
        m_settings = ServiceSettings::read(m_connection.db());
        m_vatRates = VatRateStore::read(m_connection.db());
        m_brands = store.brands();
        m_technicians = store.technicians();
        clearTexts();
        setMode(Mode::Normal);
        reloadNumbers();
        show(m_numbers.isEmpty() ? std::nullopt : std::optional<QString>(m_numbers.last()));
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
}

// A prefix shorter than four characters gives an empty list without a query.
void RepairJob::reloadNumbers() {
    // Only the jobs of the current prefix are on the screen.
    m_numbers = m_settings.prefix1.size() < 4
                    ? QStringList()
                    : ServiceStore(m_connection.db()).jobNumbers(m_settings.prefix1);
}

bool RepairJob::enabled(Command c) const {
    const bool hasJob = m_job.has_value();
    switch (c) {
    case Command::Save:
    case Command::Cancel:
    case Command::Reload:
    case Command::CustomerSearch:
        return editing();
    case Command::ProductList:
        // The product list needs a non-General kind and is closed during a single-field edit.
        return editing() && m_kind != ItemKind::General && !m_onlyWritable;
    case Command::Add:
    case Command::Navigate:
    case Command::Search:
    case Command::Close:
        return !editing();
    case Command::Edit:
    case Command::Finished:
    case Command::HandedBack:
    case Command::Technician:
    case Command::PrintReceipt:
    case Command::PrintReturn:
    case Command::Quote:
        return !editing() && hasJob;
    case Command::Delete:
        // Deleting also needs user level 1.
        return !editing() && hasJob && m_level == 1;
    }
    return false;
}

bool RepairJob::visible(Command c) const {
    // Edit is offered to levels up to 3, and only while there are jobs.
    if (c == Command::Edit)
        return m_level <= 3 && !m_numbers.isEmpty();
    if (c == Command::Delete)
        return m_level == 1;
    if (c == Command::Quote)
        return m_level >= 1 && m_level <= 4;
    return true;
}

bool RepairJob::writable(Field f) const {
    if (!editing())
        return false;
    // In a single-field edit, only that one field may be changed.
    if (m_onlyWritable)
        return f == *m_onlyWritable;
    switch (f) {
    // The number comes from the series, and the address and telephone come from the customer
    // record, so these boxes are never typed into.
    case Field::Number:
    case Field::Add1:
    case Field::Add2:
    case Field::Province:
    case Field::Tel:
        return false;
    case Field::ProductCode:
        return m_kind != ItemKind::General;
    case Field::Type:
        return m_kind == ItemKind::General;
    default:
        return true;
    }
}

void RepairJob::setText(Field f, const QString& text) {
    if (!editing())
        return;
    m_texts.insert(f, text);
    // A new job dated another day takes the rate in force on that day.
    if (f == Field::TakenIn && m_mode == Mode::Add)
        if (const QString rate = m_proposedTax.follow(text, this->text(Field::Tax));
            !rate.isEmpty()) {
            m_texts.insert(Field::Tax, rate);
            emit textChanged(Field::Tax);
        }
}

void RepairJob::setKind(ItemKind kind) {
    // Not allowed in a single-field edit.
    if (!editing() || m_onlyWritable)
        return;
    m_kind = kind;
    // A General item carries product code "0".
    if (kind == ItemKind::General) {
        m_texts.insert(Field::ProductCode, QStringLiteral("0"));
        emit textChanged(Field::ProductCode);
    }
    emit stateChanged();
}

void RepairJob::setState(JobState state) {
    if (editing())
        m_state = state;
}

QStringList RepairJob::technicianNames() const {
    QStringList names;
    for (const Technician& t : m_technicians)
        names << t.name;
    return names;
}

void RepairJob::reloadTechnicians() {
    try {
        m_technicians = ServiceStore(m_connection.db()).technicians();
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
    // stateChanged is emitted even after a failed reload, with the old list kept.
    emit stateChanged();
}

JobCharge RepairJob::charge() const {
    // An unreadable discount or tax counts as zero here, so the charge shown never fails.
    const double discount = ReadNumberText(text(Field::Discount), NumberRange::Percent)
                                .value.value_or(Money())
                                .toDouble();
    const double tax =
        ReadNumberText(text(Field::Tax), NumberRange::Percent).value.value_or(Money()).toDouble();
    // A new job has no stored lines, so its lines sum is zero.
    return JobChargeOf(m_mode == Mode::Add ? Money() : m_linesSum, discount, tax);
}

void RepairJob::setMode(Mode mode) {
    m_mode = mode;
    // Returning to Normal lifts the single-field restriction.
    if (mode == Mode::Normal)
        m_onlyWritable.reset();
    emit stateChanged();
}

void RepairJob::clearTexts() {
    m_texts.clear();
    // A cleared screen starts at discount 0, tax 0, product code "0", a General item and the
    // in-repair state.
    m_texts.insert(Field::Discount, QStringLiteral("0"));
    m_texts.insert(Field::Tax, QStringLiteral("0"));
    m_texts.insert(Field::ProductCode, QStringLiteral("0"));
    m_kind = ItemKind::General;
    m_state = JobState::InRepair;
}

void RepairJob::fillCustomer(const std::optional<CustomerRecord>& c) {
    // With no customer, the four customer boxes are blanked.
    m_texts.insert(Field::Add1, c ? c->address1 : QString());
    m_texts.insert(Field::Add2, c ? c->address2 : QString());
    m_texts.insert(Field::Province, c ? c->province : QString());
    m_texts.insert(Field::Tel, c ? c->tel : QString());
}

void RepairJob::fillFrom(const ServiceJob& j) {
    ServiceStore store(m_connection.db());
    m_customer = store.customer(j.custNo);
    m_texts.clear();
    m_texts.insert(Field::Number, j.servNo);
    m_texts.insert(Field::TakenIn, shownDate(j.servDate));
    m_texts.insert(Field::CustNo, j.custNo);
    m_texts.insert(Field::CustName, j.custName);
    fillCustomer(m_customer);
    m_texts.insert(Field::Condition, j.status);
    m_texts.insert(Field::Fault, j.damage);
    m_texts.insert(Field::Remark, j.rem);
    m_texts.insert(Field::ProductCode, j.sprNo);
    // For a stock or rented item, the Type box shows the product's name looked up by code, with
    // the rented flag choosing where.
    m_texts.insert(Field::Type, j.kind == ItemKind::General
                                    ? j.type
                                    : store.productName(j.sprNo, j.kind == ItemKind::Rented));
    m_texts.insert(Field::Brand, j.brand);
    m_texts.insert(Field::Color, j.color);
    m_texts.insert(Field::Model, j.model);
    m_texts.insert(Field::Size, j.serNo2);
    m_texts.insert(Field::Place, j.locate);
    m_texts.insert(Field::Serial, j.serNo1);
    m_texts.insert(Field::Technician, j.makerName);
    m_texts.insert(Field::Appointment, shownDate(j.evalDate));
    m_texts.insert(Field::FinishDate, shownDate(j.finiDate));
    m_texts.insert(Field::ReturnDate, shownDate(j.recvDate));
    m_texts.insert(Field::Discount, EntryFigureText(j.discount));
    m_texts.insert(Field::Tax, VatRateText(j.tax));
    m_kind = j.kind;
    m_state = j.state;
    // The lines sum is read here and is what charge() shows while browsing or editing.
    m_linesSum = store.linesSum(j.servNo);
}

void RepairJob::show(const std::optional<QString>& servNo) {
    // Job, customer and lines sum are reset first, so a failing load leaves no job; both signals
    // are emitted even then.
    m_job.reset();
    m_customer.reset();
    m_linesSum = Money();
    try {
        if (servNo)
            m_job = ServiceStore(m_connection.db()).load(*servNo);
        if (m_job)
            fillFrom(*m_job);
        else
            clearTexts();
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
    emit jobShown();
    emit stateChanged();
}

void RepairJob::showNumber(const QString& servNo) {
    // Ignored while editing, so unsaved boxes are not overwritten.
    if (!editing())
        show(servNo);
}

void RepairJob::prior() {
    step(-1);
}

void RepairJob::next() {
    step(1);
}

void RepairJob::step(int by) {
    if (editing() || !m_job)
        return;
    // An empty neighbour means the shown job is at that end of the list, so nothing moves.
    if (const QString number = NeighbourNumber(m_numbers, m_job->servNo, by); !number.isEmpty())
        show(number);
}

void RepairJob::readSettings() {
    // While browsing this is a full refresh; while editing only the settings and rates are reread,
    // so the boxes are kept.
    if (!editing()) {
        refresh();
        return;
    }
    try {
        m_settings = ServiceSettings::read(m_connection.db());
        m_vatRates = VatRateStore::read(m_connection.db());
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
}

void RepairJob::refresh() {
    if (editing())
        return;
    try {
        m_settings = ServiceSettings::read(m_connection.db());
        reloadNumbers();
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return;
    }
    const QString current = currentNumber();
    // The shown job stays if it is still listed; otherwise the last job is shown, or none.
    show(m_numbers.contains(current) ? current
         : m_numbers.isEmpty()       ? std::optional<QString>()
                                     : std::optional<QString>(m_numbers.last()));
}

void RepairJob::followLines() {
    // A new job has no lines, so nothing is followed in Add mode.
    if (!m_job || m_mode == Mode::Add)
        return;
    if (!editing()) {
        show(m_job->servNo);
        return;
    }
    // While editing only the lines sum is refreshed, so typed boxes are not lost.
    try {
        m_linesSum = ServiceStore(m_connection.db()).linesSum(m_job->servNo);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
    emit jobShown();
}

void RepairJob::searchNumber(const QString& text) {
    if (editing())
        return;
    // The first number in list order that starts with the text wins; an empty text matches the
    // first job, and no match leaves the screen as it is.
    for (const QString& n : m_numbers)
        if (n.startsWith(text)) {
            show(n);
            return;
        }
}

void RepairJob::searchSerial(const QString& text) {
    if (editing())
        return;
    try {
        // The search stays within the current prefix; no match leaves the screen as it is.
        if (const auto n =
                ServiceStore(m_connection.db()).nearestBySerial(m_settings.prefix1, text))
            show(*n);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
}

void RepairJob::add() {
    if (!enabled(Command::Add))
        return;
    clearTexts();
    m_customer.reset();
    m_linesSum = Money();
    m_onlyWritable.reset();
    // A placeholder number stands in the box until save() draws the real one.
    m_texts.insert(Field::Number, RepairText::TempNumber);
    const QDate today = QDate::currentDate();
    m_texts.insert(Field::TakenIn, ThaiDateText(today));
    // The tax system and the rates as they are saved now, though this window was open before.
    try {
        m_settings = ServiceSettings::read(m_connection.db());
        m_vatRates = VatRateStore::read(m_connection.db());
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
    // Under value-added tax a new job starts with the rate in force on the day.
    if (const QString rate = m_proposedTax.start(m_settings.valueAddedTax, m_vatRates, today);
        !rate.isEmpty())
        m_texts.insert(Field::Tax, rate);
    // A new job proposes the first technician in the list.
    if (!m_technicians.isEmpty())
        m_texts.insert(Field::Technician, m_technicians.first().name);
    setMode(Mode::Add);
    emit jobShown();
    emit focusRequested(Field::CustNo);
}

bool RepairJob::beginEdit(std::optional<Field> only) {
    if (!m_job)
        return false;
    const QString number = m_job->servNo;
    // The job is reread, so the edit starts from what is stored now.
    show(number);
    if (!m_job) {
        m_prompter.information(EditGuard::goneMessage());
        // The job was deleted elsewhere: the last job of the list is shown instead.
        show(m_numbers.isEmpty() ? std::nullopt : std::optional<QString>(m_numbers.last()));
        return false;
    }
    // This snapshot is what saveEdited() compares with the stored job.
    m_readAtStart = m_job;
    m_onlyWritable = only;
    setMode(Mode::Edit);
    return true;
}

void RepairJob::edit() {
    // Edit must be both enabled and visible, so user levels above 3 cannot start it even through a
    // direct call.
    if (!enabled(Command::Edit) || !visible(Command::Edit))
        return;
    if (!beginEdit(std::nullopt))
        return;
    emit focusRequested(Field::TakenIn);
}

void RepairJob::finished() {
    if (!enabled(Command::Finished))
        return;
    if (!beginEdit(Field::FinishDate))
        return;
    // The state is set now and written on save; only the finish date is open to change.
    m_state = JobState::Finished;
    // The day the repair is marked finished is proposed; the user may change it.
    if (text(Field::FinishDate).isEmpty())
        m_texts.insert(Field::FinishDate, ThaiDateText(QDate::currentDate()));
    emit jobShown();
    emit focusRequested(Field::FinishDate);
}

void RepairJob::handedBack() {
    if (!enabled(Command::HandedBack))
        return;
    if (!beginEdit(Field::ReturnDate))
        return;
    // As with finished(): the state changes to handed back, and today is proposed when the return
    // date is empty.
    m_state = JobState::HandedBack;
    if (text(Field::ReturnDate).isEmpty())
        m_texts.insert(Field::ReturnDate, ThaiDateText(QDate::currentDate()));
    emit jobShown();
    emit focusRequested(Field::ReturnDate);
}

void RepairJob::technician() {
    if (!enabled(Command::Technician))
        return;
    if (!beginEdit(Field::Technician))
        return;
    emit focusRequested(Field::Technician);
}

bool RepairJob::leaveDate(Field f) {
    // Returning true lets focus leave the box. Read-only boxes, an empty date and a whole Thai
    // date pass.
    if (!editing() || !writable(f))
        return true;
    const QString t = text(f);
    if (isEmptyDate(t) || IsThaiDate(t))
        return true;
    m_prompter.information(RepairText::BadDateLeaving);
    return false;
}

bool RepairJob::checkDates() {
    const QString takenIn = text(Field::TakenIn);
    if (isEmptyDate(takenIn) || !IsThaiDate(takenIn)) {
        // An empty date taken in is refused too: the job stays on the screen in editing.
        m_prompter.information(isEmptyDate(takenIn) ? RepairText::NoDateTakenIn
                                                    : RepairText::BadDate);
        emit focusRequested(Field::TakenIn);
        return false;
    }
    // Appointment, finish and return dates are optional, but each one filled must be a whole date.
    for (Field f : {Field::Appointment, Field::FinishDate, Field::ReturnDate}) {
        const QString t = text(f);
        if (!isEmptyDate(t) && !IsThaiDate(t)) {
            m_prompter.information(RepairText::BadDateLeaving);
            emit focusRequested(f);
            return false;
        }
    }
    return true;
}

// Discount, tax and the dates are checked in that order; the first failure shows a message, takes
// the focus and gives nullopt.
std::optional<ServiceJob> RepairJob::jobFromBoxes() {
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
    if (!checkDates())
        return std::nullopt;

    // An edit starts from the loaded job, so fields without a box keep their stored values; a new
    // job starts from a default ServiceJob.
    ServiceJob j = m_mode == Mode::Edit && m_job ? *m_job : ServiceJob();
    j.servDate = text(Field::TakenIn);
    j.evalDate = storedDate(text(Field::Appointment));
    j.finiDate = storedDate(text(Field::FinishDate));
    j.recvDate = storedDate(text(Field::ReturnDate));
    j.custNo = text(Field::CustNo).trimmed();
    j.custName = text(Field::CustName);
    const QString name = text(Field::Technician);
    j.makerNo.clear();
    double percent = 0;
    // The technician is matched by name, and the first match gives the code and commission; no
    // match leaves an empty code and a 0 percent.
    for (const Technician& t : m_technicians)
        if (!name.isEmpty() && t.name == name) {
            j.makerNo = t.code;
            percent = t.commission;
            break;
        }
    j.makerName = JobTechnicianName(name);
    j.status = text(Field::Condition);
    j.damage = text(Field::Fault);
    j.rem = text(Field::Remark);
    j.kind = m_kind;
    // A General item stores "0" whatever the product box holds.
    j.sprNo = m_kind == ItemKind::General ? QStringLiteral("0")
                                          : JobProductCode(text(Field::ProductCode).trimmed());
    j.type = text(Field::Type);
    j.brand = text(Field::Brand);
    j.color = text(Field::Color);
    j.model = text(Field::Model);
    j.serNo2 = text(Field::Size);
    j.locate = text(Field::Place);
    j.serNo1 = text(Field::Serial);
    // A new job is always stored in repair.
    j.state = m_mode == Mode::Add ? JobState::InRepair : m_state;
    j.tax = tax.value->toDouble();
    j.discount = discount.value->toDouble();
    const JobCharge c = JobChargeOf(m_mode == Mode::Add ? Money() : m_linesSum, j.discount, j.tax);
    j.sum = c.sum;
    j.total = c.total;
    // The technician's share is worked out from the commission percent and the job's total.
    const Commission share = CommissionOf(percent, c.total);
    j.makerPerc = share.percent;
    j.forMaker = share.amount;
    return j;
}

bool RepairJob::save() {
    if (!editing())
        return false;
    std::optional<ServiceJob> job = jobFromBoxes();
    if (!job)
        return false;
    if (m_mode == Mode::Add) {
        // The first-number question is asked before the transaction; the number is taken inside.
        const QueueSeries series{JobNumberHead(m_settings.prefix1), QStringLiteral("Service"),
                                 QStringLiteral("QUE_SRV_V"), QStringLiteral("SERV_NO")};
        const std::optional<NumberedSave::Saved> saved =
            m_save.run(series, [&](const NumberProvider& number) {
                return ServiceStore(m_connection.db()).saveNew(*job, number).has_value();
            });
        if (!saved)
            return false;
        // When a save with an unknown outcome turned out to be stored, the job actually written is
        // taken from it.
        if (saved->settled)
            job = saved->settled->written<ServiceJob>();
        else
            m_texts.insert(Field::Number, saved->number);
    } else {
        bool written = false;
        // A store error is reported with SaveFailed and leaves written false, so the screen stays
        // in editing.
        m_session.guarded([&] { written = saveEdited(*job); },
                          [] { return RepairText::SaveFailed; });
        if (!written)
            return false;
    }
    setMode(Mode::Normal);
    // Reloading the numbers lets a newly saved job appear in the list.
    m_session.guarded([this] { reloadNumbers(); });
    show(job->servNo);
    return true;
}

bool RepairJob::saveEdited(ServiceJob& job) {
    // Lines added meanwhile at another station count in the charge written now.
    ServiceStore store(m_connection.db());
    m_linesSum = store.linesSum(job.servNo);
    const JobCharge c = JobChargeOf(m_linesSum, job.discount, job.tax);
    job.sum = c.sum;
    job.total = c.total;
    double percent = 0;
    // Here the commission is found by code rather than by name, and a later match overrides an
    // earlier one.
    for (const Technician& t : m_technicians)
        if (!job.makerNo.isEmpty() && t.code == job.makerNo)
            percent = t.commission;
    const Commission share = CommissionOf(percent, c.total);
    job.makerPerc = share.percent;
    job.forMaker = share.amount;
    // Written only when the stored job still equals the snapshot taken by beginEdit().
    const EditGuard::Result r = store.saveEdited(job, *m_readAtStart);
    if (r.outcome != EditGuard::Outcome::Written) {
        // Changed or removed at another station meanwhile: nothing was written, and
        // what is stored now is shown, to be edited again from there.
        setMode(Mode::Normal);
        show(job.servNo);
        if (m_job)
            m_prompter.information(
                EditGuard::changedOnSaveMessage(ServiceStore::shownValues(*m_job)));
        else
            m_prompter.information(EditGuard::goneMessage());
        return false;
    }
    return true;
}

void RepairJob::cancel() {
    if (!editing())
        return;
    setMode(Mode::Normal);
    // Back to the job shown before editing, or to the last job, or to none after an add with no
    // job shown.
    show(m_job ? std::optional<QString>(m_job->servNo)
               : (m_numbers.isEmpty() ? std::nullopt : std::optional<QString>(m_numbers.last())));
}

void RepairJob::remove() {
    // enabled() limits deleting to user level 1 with a job shown and not editing.
    if (!enabled(Command::Delete))
        return;
    if (!m_prompter.askYesNo(RepairText::DeleteQuestion)) {
        m_prompter.information(RepairText::NotDeleting);
        return;
    }
    try {
        ServiceStore(m_connection.db()).remove(m_job->servNo);
    } catch (const StoreError& e) {
        // The error is noted on the session and reported with DeleteFailed; the job stays shown.
        m_session.noteError(e);
        m_session.tell(e, RepairText::DeleteFailed);
        return;
    }
    // The list is refreshed before the message, and then the screen asks to close.
    refresh();
    m_prompter.information(RepairText::Deleted);
    emit closeRequested();
}

void RepairJob::customerCodeEntered() {
    if (!editing() || !writable(Field::CustNo))
        return;
    const QString code = text(Field::CustNo).trimmed();
    // An empty code opens the customer search, with false passed as its only argument.
    if (code.isEmpty()) {
        emit customerSearchRequested(false);
        return;
    }
    try {
        // An unknown code leaves the boxes as typed; focus moves on to the name either way.
        if (const auto c = ServiceStore(m_connection.db()).customer(code)) {
            m_customer = c;
            m_texts.insert(Field::CustName, c->name);
            fillCustomer(c);
            emit jobShown();
        }
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
    emit focusRequested(Field::CustName);
}

QList<QPair<QString, QString>> RepairJob::customerList(bool byName) const {
    try {
        return ServiceStore(m_connection.db()).customers(byName);
    } catch (const StoreError& e) {
        // On a store error the user is told and an empty list comes back.
        m_prompter.information(UserMessage(e));
        return {};
    }
}

bool RepairJob::takeCustomer(const QString& codeOrName, bool byName) {
    if (!editing())
        return false;
    try {
        ServiceStore store(m_connection.db());
        const auto c = byName ? store.customerByName(codeOrName) : store.customer(codeOrName);
        // Not found returns false without any message.
        if (!c)
            return false;
        m_customer = c;
        m_texts.insert(Field::CustNo, c->code);
        m_texts.insert(Field::CustName, c->name);
        fillCustomer(c);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    emit jobShown();
    emit focusRequested(Field::Condition);
    return true;
}

QList<QPair<QString, QString>> RepairJob::productList() const {
    try {
        ServiceStore store(m_connection.db());
        // A rented item lists the rented goods; any other kind lists the products in name order.
        if (m_kind == ItemKind::Rented)
            return store.rentedGoods();
        QList<QPair<QString, QString>> out;
        for (const ServiceStore::ProductRow& r : store.products(true))
            out << qMakePair(r.code, r.name);
        return out;
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return {};
    }
}

void RepairJob::takeProduct(const QString& code, const QString& name) {
    // Gated by the ProductList command, so this is ignored for a General item or in a single-field
    // edit.
    if (!enabled(Command::ProductList))
        return;
    m_texts.insert(Field::ProductCode, code);
    m_texts.insert(Field::Type, name);
    emit textChanged(Field::ProductCode);
    emit textChanged(Field::Type);
}
