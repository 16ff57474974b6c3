#pragma once

#include "salenote.h"

namespace ReturnText {
inline const QString NothingLeft = QStringLiteral("รายการขายเลขที่ %1 คืนสินค้าครบทุกรายการแล้ว");
inline const QString NoQuantity = QStringLiteral("ยังไม่ได้ระบุจำนวนสินค้าที่คืน");
inline const QString NoReason = QStringLiteral("ต้องระบุเหตุผลที่รับคืนสินค้า");
inline const QString SaveFailed = QStringLiteral("บันทึกการรับคืนสินค้าไม่ได้");
QString Unconfirmed(const QString& number);
QString StoredAfterAll(const QString& number);
} // namespace ReturnText

// Taking goods back from a sale, at the till or in the document entry: the sale is found by its
// number, the quantities to take back are chosen (never more than is left of a line), the
// reason and the way the money goes back are given, and the return is saved as the sale's note
// through the numbered save.
class SaleReturn : public SaleNote {
public:
    SaleReturn(Connection& connection, Prompter& prompter);

    // Finds the sale of a number (kinds 1 and 2); told when there is none, or nothing is left
    // to return of it. The quantities start at none.
    bool open(const QString& saleNumber);
    // The sale put aside, nothing chosen of it.
    void close() {
        m_sale.reset();
        m_quantities.clear();
    }

    // The quantity to take back of a line of the sale, as typed: told and refused when it is no
    // quantity or more than is left of the line.
    bool setQuantity(qint64 lineId, const QString& text);
    // Every line back in full, as far as it is left.
    void returnEverything();
    const LineQuantities& quantities() const { return m_quantities; }
    // What the chosen quantities give back, as the note will show it.
    ReturnFigures figures() const;

    // How the money goes back: set when the sale is opened to the way it was paid (its only
    // kind, or cash for a sale paid in parts; on account for a credit sale).
    void setPayBack(PayKind kind) { m_payBack = kind; }
    PayKind payBack() const { return m_payBack; }
    // The till's open shift the refund goes through (0: none).
    void setShift(qint64 shift) { m_shift = shift; }

    // Saves the return; the note's number, or nullopt when nothing was saved (told why).
    std::optional<QString> save();

private:
    LineQuantities m_quantities;
    PayKind m_payBack = PayKind::Cash;
    qint64 m_shift = 0;
};
