#pragma once

#include "numberedsave.h"

#include "shopcore/foundation/shiftfigures.h"

#include <QSqlDatabase>
#include <QTime>
#include <optional>

// A cashier's shift at one station.
struct ShiftRecord {
    qint64 id = 0;
    QString station;
    QString openDate; // date text
    QTime openTime;
    QString openUser;
    Money openingFloat;
    QString zNumber; // empty while the shift is open
};

// A Z report: the figures of a shift as it was closed, stored once and never changed.
struct ZReportRecord {
    QString number;
    qint64 shift = 0;
    QString station;
    QString date; // date text of the close
    QTime time;
    QString user;
    QString openDate;
    QTime openTime;
    ShiftFigures figures;
    CashCount counted;

    Money difference() const { return counted.total() - figures.expectedCash(); }
};

// The shifts, their cash in and out and their Z reports (Shift, ShiftCash, ZReport), and what
// a shift took (SalePay and the sales' headers and lines). Errors raise StoreError; nothing
// here shows a message.
class ShiftStore {
public:
    explicit ShiftStore(const QSqlDatabase& db) : m_db(db) {}

    // The shift open at the station, if any.
    std::optional<ShiftRecord> openAt(const QString& station) const;
    std::optional<ShiftRecord> shift(qint64 id) const;
    // Opens a shift at the station with its float, in a transaction of its own; refused
    // (StoreError Refused, in Thai) while one is open there.
    ShiftRecord open(const QString& station, Money openingFloat, const QString& user,
                     const QString& date, const QTime& time);
    // Cash put into the drawer (a positive amount) or paid out of it (negative), with the
    // reason; refused when the shift is closed.
    void moveCash(qint64 shift, Money amount, const QString& reason, const QString& user,
                  const QString& date, const QTime& time);
    // Inside a transaction that writes a document of the shift: refused when the shift is
    // closed meanwhile (another window of the station closed it).
    void checkOpen(qint64 shift) const;

    // What the shift took so far.
    ShiftFigures figures(const ShiftRecord& shift) const;

    // Closes the shift under the next number of the station's Z series: the report is written
    // and the shift marked closed in one transaction, only while it is still open. The number
    // is put in `z`. nullopt when the provider gave no number. A failed COMMIT throws
    // SaveOutcomeUnknown carrying the ZReportRecord written.
    std::optional<QString> close(ZReportRecord& z, const NumberProvider& number);
    static constexpr const char* ZWrite = "ShiftStore::close(report)";
    static NumberedKind numbered();
    // The Z series of a station: "Z" and the station's code, four characters.
    static QueueSeries zSeries(const QString& station);

    std::optional<ZReportRecord> zReport(const QString& number) const;

private:
    QSqlDatabase m_db;
};

namespace ShiftText {
inline const QString AlreadyOpen = QStringLiteral("เครื่องนี้มีกะที่เปิดอยู่แล้ว ปิดกะเดิมก่อนเปิดกะใหม่");
inline const QString Closed = QStringLiteral("กะนี้ปิดไปแล้ว ... เปิดกะใหม่ก่อนทำรายการ");
} // namespace ShiftText
