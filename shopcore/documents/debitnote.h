#pragma once

#include "salenote.h"

namespace DebitText {
inline const QString NoReason = QStringLiteral("ต้องระบุเหตุผลที่ออกใบเพิ่มหนี้");
inline const QString SaveFailed = QStringLiteral("บันทึกใบเพิ่มหนี้ไม่ได้");
QString Unconfirmed(const QString& number);
QString StoredAfterAll(const QString& number);
} // namespace DebitText

// A debit note on a tax invoice whose price was too low or whose goods were more than invoiced:
// the sale is found by its number, what is added to its lines is typed (more goods at the
// line's price, or a value), the reason is given, and the note is saved through the numbered
// save in its own series.
class DebitNote : public SaleNote {
public:
    DebitNote(Connection& connection, Prompter& prompter);

    // Finds the tax invoice of a number; told when there is none or the sale is no tax invoice.
    bool open(const QString& saleNumber);

    // More goods of a line than were invoiced, as typed: their value becomes the quantity at
    // the line's net unit price (typed over with setValue). Told and refused when no quantity.
    bool setQuantity(qint64 lineId, const QString& text);
    // The value added to a line, as the sale priced it. Told and refused when no amount.
    bool setValue(qint64 lineId, const QString& text);
    const DebitChanges& changes() const { return m_changes; }
    DebitFigures figures() const;

    // How a cash sale's customer pays the note: set when the sale is opened to the way it was
    // paid (its only kind, or cash). A credit sale's note is owed with the sale.
    void setPayIn(PayKind kind) { m_payIn = kind; }
    PayKind payIn() const { return m_payIn; }

    // Saves the note; its number, or nullopt when nothing was saved (told why).
    std::optional<QString> save();

private:
    const DocumentLine* lineOf(qint64 lineId) const;
    bool keep(const DocumentLine& line, const DebitLineChange& change);

    DebitChanges m_changes;
    PayKind m_payIn = PayKind::Cash;
};
