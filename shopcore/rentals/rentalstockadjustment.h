#pragma once

#include "shopcore/foundation/alias.h"

#include <QHash>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

class Connection;
class ExclusiveUse;
class Prompter;

namespace RentalStockText {
inline const QString Title = QStringLiteral("ปรับ STOCK เช่า / ยืม - คืน");
inline const QString Step1 = QStringLiteral("1.  เริ่มดำเนินการปรับปรุงข้อมูล");
inline const QString Step2 = QStringLiteral("2.  เขียนลงฐานข้อมูลจริง");
inline const QString Quit = QStringLiteral("เลิก");
inline const QString WriteFailed = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ .. ข้อมูล ถูกยกเลิก... ");
// Asked before step 2 writes: after it no copy counts as out any more.
inline const QString Confirm = QStringLiteral(
    "ทุกรายการที่ยังยืมอยู่ (%1 รายการ) จะถือว่าคืนเข้าร้านแล้ว และจำนวนคงเหลือในทะเบียนวีดีโอจะถูกหักออก "
    "ต้องการเขียนลงฐานข้อมูลจริงหรือไม่ ?");
} // namespace RentalStockText

// A rental line whose copies count as out (STK_POST 1), as the adjustment reads it.
struct RentalStockLine {
    qint64 id = 0;
    QString code; // V_CODE
    double qty = 0;
    double stkPost = 1; // 0 once step 1 has cleared it (in memory until step 2)
};

// The rental stock adjustment: clears the copies-out mark of every rental line and subtracts
// those copies from the in-stock counts of v_video. Step 1 works in memory; step 2 asks for an
// explicit confirmation and writes the lines and the counts in one transaction, or, failing,
// says so and stores nothing. Its connection holds the database in exclusive use for its life.
class RentalStockAdjustment {
public:
    enum class State { Idle, Processed, Finished };

    RentalStockAdjustment(const AliasEntry& alias, Prompter& prompter);
    ~RentalStockAdjustment();

    // Opens the connection in exclusive use; false, after the engine's message, when other
    // stations hold the database or it cannot be reached.
    bool open();
    void runStep1();
    // False when nothing was written (not confirmed, or the write failed).
    bool runStep2();

    State state() const { return m_state; }
    bool step1Enabled() const { return m_open && m_state == State::Idle; }
    bool step2Enabled() const { return m_state == State::Processed; }
    const QList<RentalStockLine>& lines() const { return m_lines; }
    // The in-stock count step 1 computed for an item of v_video; nullopt for one it did not
    // touch.
    std::optional<double> newInStock(const QString& code) const;

    // Told of the progress of step 1 (done, total).
    std::function<void(qsizetype, qsizetype)> progress;

private:
    AliasEntry m_alias;
    Prompter& m_prompter;
    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<ExclusiveUse> m_exclusive;
    bool m_open = false;
    State m_state = State::Idle;
    QList<RentalStockLine> m_lines;
    QHash<QString, double> m_inStock; // the items touched, with their new counts
};
