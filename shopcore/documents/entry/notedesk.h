#pragma once

#include "shopcore/documents/debitnote.h"
#include "shopcore/documents/salereturn.h"

#include <QObject>
#include <QSqlDatabase>
#include <functional>
#include <memory>

class Connection;
class Prompter;

// Prints a saved note of a kind (7, 8 or 9) on the full page or the half page.
using NotePrinter =
    std::function<void(const QString& number, int kind, bool halfPage, const QSqlDatabase& db)>;

namespace NoteDeskText {
inline const QString ReturnTitle = QStringLiteral("รับคืนสินค้า / ใบลดหนี้");
inline const QString DebitTitle = QStringLiteral("ใบเพิ่มหนี้");
// Asked before a note is issued: the sale, the note's kind and what it comes to.
QString Confirm(const QString& noteName, const QString& saleNumber, Money amount);
QString Saved(const QString& noteName, const QString& number);
} // namespace NoteDeskText

// The document entry's window for the notes of a sale (kinds 1 and 2): taking goods back
// (a credit note of a tax invoice, a refund receipt of any other sale) or a debit note of a
// tax invoice. It finds the sale by its number, keeps what is typed per line of the sale, the
// reason, and saves and prints the note through the returns' and the debit notes' workflows.
class NoteDesk : public QObject {
    Q_OBJECT
public:
    enum class Kind { Return, Debit };

    NoteDesk(Connection& connection, Prompter& prompter, Kind kind, QObject* parent = nullptr);
    ~NoteDesk() override;

    void setClock(std::function<QDateTime()> clock);
    void setOperator(const QString& name);
    void setPrinter(NotePrinter printer) { m_printer = std::move(printer); }

    Kind kind() const { return m_kind; }
    QString title() const;

    // Finds the sale; false after the message when there is none or it takes no such note.
    bool open(const QString& saleNumber);
    bool isOpen() const { return sale() != nullptr; }
    const Document* sale() const;

    // A line of the sale as the window shows it: what was sold, what is left to take back (a
    // return) and what is typed.
    struct Row {
        QString code;
        QString name;
        double sold = 0;
        double left = 0;
        QString quantity; // to take back, or more than invoiced
        QString value;    // added (a debit note)
    };
    QList<Row> rows() const;
    // Typed into a row; false after the message when refused (the row keeps what it had).
    bool setQuantity(int row, const QString& text);
    bool setValue(int row, const QString& text);
    // Every line back in full, as far as it is left (a return).
    void returnEverything();
    void setReason(const QString& reason);

    // What the note comes to so far: before tax, the tax, and with the tax.
    Money value() const;
    Money tax() const;
    Money amount() const;

    // Asks, then saves the note; its number, or nullopt when nothing was saved.
    std::optional<QString> save();
    // The note saved last in this window, and its kind (7, 8 or 9); empty before.
    QString savedNumber() const { return m_savedNumber; }
    int savedKind() const { return m_savedKind; }
    // Prints the note saved last, on the full page or the half page.
    void print(bool halfPage);

signals:
    void changed();

private:
    SaleNote& note() const;
    qint64 lineId(int row) const;
    QString noteName() const;

    Connection& m_connection;
    Prompter& m_prompter;
    Kind m_kind;
    std::unique_ptr<SaleReturn> m_return;
    std::unique_ptr<DebitNote> m_debit;
    NotePrinter m_printer;
    QString m_reason;
    QString m_savedNumber;
    int m_savedKind = 0;
};
