/*
 * Runs one station's till shift through the session: opening it with a float, recording cash put
 * in or paid out, printing an X report and closing it with a numbered Z report. Every database
 * step runs inside m_session.guarded, and its results are caught in locals. The drawer kick and
 * the printer callback run only after guarded has returned, and only when a result exists.
 * current() reads the store afresh on each call. close() works in three stages: it reads the
 * figures in one guarded call, asks the cashier outside any guard, and then stores the report
 * through m_save under the station's Z series.
 */
#include "tillshift.h"

#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/workflowsession.h"

// The sign of the difference picks the wording. A negative difference is negated before
// formatting, so -25.50 appears as 25.50 after the shortage word. A zero difference shows no
// amount at all.
QString ShiftText::CloseQuestion(Money counted, Money difference) {
    QString diff;
    if (difference.isZero())
        diff = QStringLiteral("ตรงกับที่ควรมี");
    else if (difference.isNegative())
        diff = QStringLiteral("ขาด %1 บาท").arg((-difference).format(2));
    else
        diff = QStringLiteral("เกิน %1 บาท").arg(difference.format(2));
    return QStringLiteral("นับเงินในลิ้นชักได้ %1 บาท %2 \n ต้องการปิดกะและพิมพ์รายงาน Z หรือไม่")
        .arg(counted.format(2), diff);
}

QString ShiftText::ZStoredAfterAll(const QString& number) {
    return QStringLiteral("ตรวจแล้ว รายงาน Z เลขที่ %1 บันทึกเข้าระบบแล้ว กะนี้ปิดแล้ว").arg(number);
}

// m_save is built once for every close. It takes the store's numbered scheme and the close-failed
// and stored-after-all texts passed to NumberedSaveTexts::plain.
TillShift::TillShift(WorkflowSession& session, const ProgramState& program, Prompter& prompter)
    : m_session(session), m_program(program), m_prompter(prompter),
      m_save(session, ShiftStore::numbered(),
             NumberedSaveTexts::plain(ShiftText::CloseFailed, QString(),
                                      ShiftText::ZStoredAfterAll)) {}

// Not guarded, so a StoreError reaches the caller; forSale calls it outside any guard.
std::optional<ShiftRecord> TillShift::current() const {
    return ShiftStore(m_session.db()).openAt(m_station);
}

// When no shift is open and the cashier agrees, open() asks for the float and checks again inside
// its own guard.
std::optional<ShiftRecord> TillShift::forSale() {
    if (auto open = current())
        return open;
    if (!m_prompter.askYesNo(ShiftText::OfferToOpen))
        return std::nullopt;
    return open();
}

// opened stays nullopt on every early return and when guarded catches a store error.
std::optional<ShiftRecord> TillShift::open() {
    std::optional<ShiftRecord> opened;
    m_session.guarded([&] {
        // Checked again because another window of the station may have opened a shift since the
        // last read.
        if (current()) {
            m_prompter.information(ShiftText::AlreadyOpen);
            return;
        }
        const auto text = m_prompter.input(ShiftText::OpenCaption, ShiftText::FloatPrompt,
                                           QStringLiteral("0.00"));
        if (!text)
            return;
        const auto amount = NumberEntryValue(*text, NumberRange::Amount, m_prompter);
        if (!amount)
            return;
        // A zero float is accepted; only a negative one is refused.
        if (amount->isNegative()) {
            m_prompter.information(ShiftText::FloatNegative);
            return;
        }
        // One clock reading supplies both the date and the time, so they cannot straddle midnight.
        const QDateTime at = now();
        opened = ShiftStore(m_session.db())
                     .open(m_station, amount->shown(), m_program.loginName, ThaiDateText(at.date()),
                           at.time());
    });
    return opened;
}

// Callers run this inside guarded, so a store error raised by current() is handled there.
std::optional<ShiftRecord> TillShift::requireOpen() {
    auto open = current();
    if (!open)
        m_prompter.information(ShiftText::NoShift);
    return open;
}

bool TillShift::cashIn() {
    return moveCash(true);
}

bool TillShift::payOut() {
    return moveCash(false);
}

// `in` chooses the caption, the sign of the stored amount and whether a reason is required.
bool TillShift::moveCash(bool in) {
    bool moved = false;
    m_session.guarded([&] {
        const auto shift = requireOpen();
        if (!shift)
            return;
        const QString caption = in ? ShiftText::CashInCaption : ShiftText::PayOutCaption;
        const auto text = m_prompter.input(caption, ShiftText::AmountPrompt, QString());
        if (!text)
            return;
        const auto amount = NumberEntryValue(*text, NumberRange::Amount, m_prompter);
        if (!amount)
            return;
        // Anything not above a default Money is refused, so zero is rejected here, unlike the
        // float.
        if (!(amount->shown() > Money())) {
            m_prompter.information(ShiftText::AmountNotPositive);
            return;
        }
        const auto reason = m_prompter.input(caption, ShiftText::ReasonPrompt, QString());
        if (!reason)
            return;
        // A paid-out needs a reason, and a reason of only spaces counts as empty. A cash-in may
        // have none.
        if (!in && reason->trimmed().isEmpty()) {
            m_prompter.information(ShiftText::ReasonNeeded);
            return;
        }
        const QDateTime at = now();
        // The direction is kept in the sign: a pay-out of 100 is stored as -100.
        ShiftStore(m_session.db())
            .moveCash(shift->id, in ? amount->shown() : -amount->shown(), reason->trimmed(),
                      m_program.loginName, ThaiDateText(at.date()), at.time());
        moved = true;
    });
    // The drawer opens only after the movement is stored and outside the guard.
    if (moved && m_kick)
        m_kick();
    return moved;
}

// Station and opening time come from the shift; date, time and user come from now and the login.
ShiftReport TillShift::report(const ShiftRecord& shift, const ShiftFigures& figures) const {
    const QDateTime at = now();
    ShiftReport r;
    r.station = shift.station;
    r.openDate = shift.openDate;
    r.openTime = shift.openTime;
    r.date = ThaiDateText(at.date());
    // Drops the milliseconds, so 14:05:09.873 becomes 14:05:09.
    r.time = QTime(at.time().hour(), at.time().minute(), at.time().second());
    r.user = m_program.loginName;
    r.figures = figures;
    return r;
}

std::optional<ShiftReport> TillShift::printX() {
    std::optional<ShiftReport> x;
    m_session.guarded([&] {
        const auto shift = requireOpen();
        if (!shift)
            return;
        x = report(*shift, ShiftStore(m_session.db()).figures(*shift));
    });
    // The report is returned even when no printer callback is set.
    if (x && m_printer)
        m_printer(*x);
    return x;
}

std::optional<ZReportRecord> TillShift::close(const CashCount& counted) {
    std::optional<ShiftRecord> shift;
    ZReportRecord z;
    // read is false when guarded caught a store error; shift is empty when no shift was open.
    const bool read = m_session.guarded([&] {
        shift = requireOpen();
        if (!shift)
            return;
        const ShiftReport r = report(*shift, ShiftStore(m_session.db()).figures(*shift));
        z.shift = shift->id;
        z.station = shift->station;
        z.date = r.date;
        z.time = r.time;
        z.user = r.user;
        z.openDate = shift->openDate;
        z.openTime = shift->openTime;
        z.figures = r.figures;
        z.counted = counted;
    });
    if (!read || !shift)
        return std::nullopt;
    // The question is asked outside the guard and before anything is stored; No leaves the shift
    // open.
    if (!m_prompter.askYesNo(ShiftText::CloseQuestion(counted.total(), z.difference())))
        return std::nullopt;
    ZReportRecord written = z;
    const auto saved = m_save.run(ShiftStore::zSeries(m_station), [&](const NumberProvider& n) {
        // written is reset each time the callback runs, so every attempt starts from the figures
        // that were read.
        written = z;
        return ShiftStore(m_session.db()).close(written, n).has_value();
    });
    if (!saved)
        return std::nullopt;
    // When run reports a settled outcome, the record it carries replaces the local copy.
    if (saved->settled)
        written = saved->settled->written<ZReportRecord>();
    if (m_kick)
        m_kick();
    if (m_printer) {
        // The printed report is rebuilt from the stored record, so its number, date and time match
        // what was saved.
        ShiftReport r = report(*shift, written.figures);
        r.closing = true;
        r.number = written.number;
        r.date = written.date;
        r.time = written.time;
        r.counted = written.counted;
        m_printer(r);
    }
    return written;
}
