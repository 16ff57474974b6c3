#pragma once

#include "shopcore/documents/numberedsave.h"
#include "shopcore/documents/shiftstore.h"

#include <QDateTime>
#include <functional>

class Prompter;
class WorkflowSession;
struct ProgramState;

namespace ShiftText {
inline const QString OfferToOpen =
    QStringLiteral("ยังไม่ได้เปิดกะที่เครื่องนี้ ... ต้องเปิดกะก่อนบันทึกการขาย \n ต้องการเปิดกะเลยหรือไม่");
inline const QString NoShift = QStringLiteral("ยังไม่ได้เปิดกะที่เครื่องนี้");
inline const QString OpenCaption = QStringLiteral("เปิดกะ");
inline const QString FloatPrompt = QStringLiteral("เงินทอนตั้งต้นในลิ้นชัก (บาท)");
inline const QString CashInCaption = QStringLiteral("นำเงินเข้าลิ้นชัก");
inline const QString PayOutCaption = QStringLiteral("จ่ายเงินออกจากลิ้นชัก");
inline const QString AmountPrompt = QStringLiteral("จำนวนเงิน (บาท)");
inline const QString ReasonPrompt = QStringLiteral("เหตุผล");
inline const QString AmountNotPositive = QStringLiteral("จำนวนเงินต้องมากกว่า 0");
inline const QString FloatNegative = QStringLiteral("เงินทอนตั้งต้นต้องไม่ติดลบ");
inline const QString ReasonNeeded = QStringLiteral("ต้องระบุเหตุผลของการจ่ายเงินออก");
inline const QString CloseFailed = QStringLiteral("ปิดกะไม่ได้ ... กะยังเปิดอยู่");
// Asked before the Z report closes the shift.
QString CloseQuestion(Money counted, Money difference);
QString ZStoredAfterAll(const QString& number);
} // namespace ShiftText

// The till's shift at its station: opened with the float, cash put in and paid out with a
// reason, an X report at any time and the Z report that closes it under the next number of
// the station's series. It works through the till's session; every store error is told to the
// cashier and the action then does nothing.
class TillShift {
public:
    using Printer = std::function<void(const ShiftReport&)>;

    TillShift(WorkflowSession& session, const ProgramState& program, Prompter& prompter);

    void setStation(const QString& station) { m_station = station; }
    const QString& station() const { return m_station; }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void setPrinter(Printer printer) { m_printer = std::move(printer); }
    // Opens the drawer; given by the till.
    void setDrawer(std::function<void()> kick) { m_kick = std::move(kick); }

    // The shift open at the station, read again each time (another window of the station may
    // have closed it). Throws StoreError.
    std::optional<ShiftRecord> current() const;
    // The shift a sale is saved in: the one open, or one the cashier opens when offered
    // (Yes, then the float). nullopt when none is open and the cashier did not open one.
    std::optional<ShiftRecord> forSale();

    // Asks for the float and opens a shift; told when one is open already.
    std::optional<ShiftRecord> open();
    // Asks for the amount (and for a paid-out, the reason) and records it; the drawer opens.
    bool cashIn();
    bool payOut();
    // The figures of the open shift, printed as an X report; the shift goes on.
    std::optional<ShiftReport> printX();
    // Closes the open shift with the cash counted: asks first, stores the Z report under the
    // next number of the station's series, opens the drawer and prints the report.
    std::optional<ZReportRecord> close(const CashCount& counted);

private:
    bool moveCash(bool in);
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }
    std::optional<ShiftRecord> requireOpen();
    ShiftReport report(const ShiftRecord& shift, const ShiftFigures& figures) const;

    WorkflowSession& m_session;
    const ProgramState& m_program;
    Prompter& m_prompter;
    NumberedSave m_save;
    QString m_station = QStringLiteral("1");
    std::function<QDateTime()> m_clock;
    Printer m_printer;
    std::function<void()> m_kick;
};
