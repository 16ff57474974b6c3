#pragma once

#include "numberedsave.h"
#include "returnstore.h"

#include "shopcore/foundation/workflowsession.h"

#include <QDateTime>
#include <functional>

class Connection;
class Prompter;

namespace ReturnText {
inline const QString NotFound = QStringLiteral("ไม่พบรายการขายเลขที่ %1 ... ตรวจเลขที่ใบเสร็จอีกครั้ง");
} // namespace ReturnText

// What the workflows of a sale's notes share: the sale found by its number with the way it was
// paid, the reason, and the note saved through the numbered save in its kind's series.
class SaleNote {
public:
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    void setOperator(const QString& name) { m_operator = name; }
    void setPrefixes(const SeriesPrefixes& prefixes) { m_prefixes = prefixes; }

    const std::optional<SaleForReturn>& sale() const { return m_sale; }
    void setReason(const QString& reason) { m_reason = reason.trimmed(); }
    // The note as saved last.
    const Document& saved() const { return m_saved; }

protected:
    SaleNote(Connection& connection, Prompter& prompter, NumberedSaveTexts texts);

    struct Found {
        SaleForReturn sale;
        PayKind paidBy; // its only kind of payment, or cash for a sale paid in parts
    };
    // The sale of a number (kinds 1 and 2), or nullopt after the message (none, or the store
    // failed).
    std::optional<Found> find(const QString& saleNumber);

    // When the note is made and by whom, as its request carries them.
    struct Stamp {
        QString date;
        QTime time;
        QString operatorName;
    };
    Stamp stamp() const;

    using Write = std::function<std::optional<QString>(
        ReturnStore& store, const NumberProvider& number, Document& written)>;
    // Saves a note of `kind` through the numbered save; its number, or nullopt when nothing was
    // saved (told why). The sale is let go once the note is saved.
    std::optional<QString> saveNote(int kind, const Write& write);

    Prompter& prompter() { return m_session.prompter(); }

    std::optional<SaleForReturn> m_sale;
    QString m_reason;

private:
    WorkflowSession m_session;
    NumberedSave m_save;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
    QString m_operator;
    SeriesPrefixes m_prefixes;
    bool m_prefixesRead = false;
    Document m_saved;
};
