#pragma once

#include "proposedtax.h"
#include "servicerecords.h"
#include "serviceslips.h"

#include "shopcore/documents/numberedsave.h"
#include "shopcore/foundation/vatrate.h"
#include "shopcore/foundation/workflowsession.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <optional>

class Connection;
class Prompter;
class StoreError;

namespace QuotationText {
inline const QString TempNumber = QStringLiteral("TempX000000");
inline const QString NoLine = QStringLiteral("ไม่มีรายการ....");
inline const QString TryAgain = QStringLiteral("ลองใหม่อีกครั้ง ...");
inline const QString SaveFailed =
    QStringLiteral("ไม่สามารถบันทึกข้อมูล ขณะนี้ได้ อาจเกิดจาก User อื่นกำลัง Lock ข้อมูล อยู่ ");
inline const QString BadDate = QStringLiteral("ข้อมูลวันที่ผิด...");
QString StoredAfterAll(const QString& number);
QString NoJob(const QString& number);
} // namespace QuotationText

// The captions of the quotation screen that follow the kind of repair shop (CATAGORY).
struct QuotationCaptions {
    QString date;
    QString serial;
    QString size;
    QString place;
    static QuotationCaptions of(QChar category);
};

// The behaviour of the repair quotation screen: browsing the quotations under "QUOT", a new
// quotation or an edit held in memory (header and lines) until saved together, the customer
// search, the line panel, numbering on the first save and the slip of the quotation shown.
class RepairQuotation : public QObject {
    Q_OBJECT
public:
    enum class Mode { Browsing, Inserting, Editing };
    enum class Field {
        Number,
        Date,
        CustNo,
        CustName,
        Add1,
        Add2,
        Tel,
        Type,
        Brand,
        Model,
        Serial,
        Fault,
        Colour,
        Size,
        Place,
        Discount,
        Tax
    };
    enum class LineField { Search, Code, Name, Qty, Unit, Price, Discount };
    enum class Command {
        New,
        Edit,
        Save,
        Cancel,
        Print,
        Help,
        Navigate,
        Close,
        AddLine,
        DeleteLine,
        FinishLines,
        CustomerSearch
    };

    RepairQuotation(Connection& connection, Prompter& prompter, QObject* parent = nullptr);

    // First activation: settings, the quotations under "QUOT", the last of them shown.
    void open();

    Mode mode() const { return m_mode; }
    bool editing() const { return m_mode != Mode::Browsing; }
    bool enabled(Command command) const;
    bool writable(Field field) const;
    QuotationCaptions captions() const { return QuotationCaptions::of(m_settings.category); }
    const SlipSettings& settings() const { return m_settings; }

    QString text(Field field) const { return m_texts.value(field); }
    void setText(Field field, const QString& text);
    QStringList numbers() const { return m_numbers; }
    const std::optional<ServiceJob>& quotation() const { return m_quotation; }
    // The lines as they stand, with the changes not yet saved.
    const QList<ServiceLine>& lines() const { return m_lines; }
    // Sum, discount, tax and total of those lines with the percents in the boxes.
    QuotationCharge charge() const;
    // The quotation last shown, which the print command prints.
    QString printNumber() const { return m_printNumber; }

    void newQuotation();
    // A new quotation of a repair job: its customer, item, discount and tax, and its parts and
    // labour lines, held until saved like any new quotation; false (after a message when the
    // job is not found) when none was started.
    bool quoteJob(const QString& servNo);
    void edit();
    bool save();
    void cancel();
    void first();
    void prior();
    void next();
    void last();
    void refresh();
    // Typing in the number search: the nearest number at or after the text.
    void searchNumber(const QString& text);
    // Enter in the serial search: the first quotation whose serial is the text, ignoring case.
    bool searchSerial(const QString& text);

    // The customer search: every customer by name; the one taken (with today's date when
    // `withDate`, as the OK button and a double click do).
    QList<QPair<QString, QString>> customerList() const;
    bool takeCustomer(const QString& code, bool withDate);

    // The line panel.
    bool panelOpen() const { return m_panelOpen; }
    void addLine();
    QString lineText(LineField field) const { return m_line.value(field); }
    void setLineText(LineField field, const QString& text);
    // Code, name and price of every product, by code.
    QList<QPair<QString, QString>> productRows() const;
    // The product taken from the list (Enter, click, double click), by its code.
    bool chooseProduct(const QString& code);
    // "นำเข้าสู่ตารางอะไหล่": the line from the panel's boxes; nothing with an empty code.
    bool putLine();
    void deleteLine(int row);
    void finishLines();

    // Everything the slip prints for the quotation last shown (nullopt, after a message when
    // the store failed, when there is none).
    std::optional<QuotationSlipData> slipData() const;

signals:
    void stateChanged();
    void shown();
    void linesChanged();
    void panelChanged();
    void focusRequested(RepairQuotation::Field field);
    void lineFocusRequested(RepairQuotation::LineField field);
    void customerSearchRequested();

private:
    bool startNew();
    void setMode(Mode mode);
    void show(const std::optional<QString>& number);
    void clearTexts();
    void fillCustomer(const QString& code);
    // The customer, item, discount and tax of a quotation's header or of a job.
    void fillItem(const ServiceJob& header);
    std::optional<ServiceJob> headerFromBoxes();
    void reloadNumbers();
    void step(int by); // to the number before (-1) or after (1) the one shown

    Connection& m_connection;
    Prompter& m_prompter;
    WorkflowSession m_session;
    NumberedSave m_save; // its pending save: a new quotation whose save may be stored
    SlipSettings m_settings;
    VatRateTable m_vatRates;
    Mode m_mode = Mode::Browsing;
    QHash<Field, QString> m_texts;
    QStringList m_numbers;
    std::optional<ServiceJob> m_quotation;
    QList<ServiceLine> m_lines;
    QList<qint64> m_removed;
    QVariantMap m_readAtStart; // the quotation and its lines when the editing began
    QString m_printNumber;
    bool m_panelOpen = false;
    QHash<LineField, QString> m_line;
    ProposedTax m_proposedTax;
};
