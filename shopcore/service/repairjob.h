#pragma once

#include "proposedtax.h"
#include "servicerecords.h"
#include "servicerules.h"
#include "servicesettings.h"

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

namespace RepairText {
inline const QString TempNumber = QStringLiteral("TempX000000");
inline const QString BadDate = QStringLiteral("ข้อมูลวันที่ผิด...");
inline const QString NoDateTakenIn = QStringLiteral("ข้อมูลวันที่ผิด... ยังไม่ได้ใส่วันที่รับซ่อม");
inline const QString BadDateLeaving = QStringLiteral("ข้อมูลวันที่ ผิด แก้ไขด้วย");
inline const QString TryAgain = QStringLiteral("ลองใหม่อีกครั้ง ...");
inline const QString SaveFailed =
    QStringLiteral("ไม่สามารถบันทึกข้อมูล ขณะนี้ได้ รายการพิมพ์ต้องยกเลิก อาจเกิดจาก User อื่นกำลัง Lock ข้อมูล อยู่ ");
inline const QString DeleteFailed =
    QStringLiteral("ไม่สามารถบันทึกข้อมูล ขณะนี้ได้ อาจเกิดจาก User อื่นกำลัง Lock ข้อมูล อยู่ ");
inline const QString DeleteQuestion = QStringLiteral("ต้องการลบข้อมูลนี้ ?");
inline const QString NotDeleting = QStringLiteral("ไม่ดำเนินการลบข้อมูล ...");
inline const QString Deleted = QStringLiteral("ข้อมูลถูกลบแล้ว ปิดหน้านี้แล้วเปิดใหม่ ปรับฐานข้อมูล ...");
QString StoredAfterAll(const QString& number);
} // namespace RepairText

// The captions of the job screen that follow the kind of repair shop (CATAGORY).
struct JobCaptions {
    QString appointment;
    QString takenIn;
    QString serial;
    QString condition;
    QString size;
    QString place;
    static JobCaptions of(QChar category);
};

// The behaviour of the repair job screen: browsing the jobs of the current prefix, taking a
// job in, editing it, marking it finished or handed back, assigning the technician, saving
// (number, charge and commission) and deleting. The screen shows text(field) in each box,
// passes typed text back with setText() and follows the signals.
class RepairJob : public QObject {
    Q_OBJECT
public:
    enum class Mode { Normal, Add, Edit };
    enum class Field {
        Number,
        TakenIn,
        CustNo,
        CustName,
        Add1,
        Add2,
        Province,
        Tel,
        Condition,
        Fault,
        Remark,
        ProductCode,
        Type,
        Brand,
        Color,
        Model,
        Size,
        Place,
        Serial,
        Technician,
        Appointment,
        FinishDate,
        ReturnDate,
        Discount,
        Tax
    };
    enum class Command {
        Add,
        Edit,
        Finished,
        HandedBack,
        Technician,
        Save,
        Cancel,
        Delete,
        PrintReceipt,
        PrintReturn,
        Navigate,
        Search,
        Reload,
        ProductList,
        CustomerSearch,
        Quote,
        Close
    };

    // The connection is reopened after a failed save; the prompter must outlive the workflow.
    RepairJob(Connection& connection, Prompter& prompter, int userLevel, QObject* parent = nullptr);

    // First activation: settings, lists, the jobs of the prefix and the last of them shown.
    void open();

    Mode mode() const { return m_mode; }
    bool editing() const { return m_mode != Mode::Normal; }
    bool enabled(Command command) const;
    // Edit is hidden above level 3 and while there is no job; Delete is for level 1 only; a
    // quotation of the job is for the levels that may make quotations (1 to 4).
    bool visible(Command command) const;
    bool writable(Field field) const;

    QString text(Field field) const { return m_texts.value(field); }
    void setText(Field field, const QString& text);
    ItemKind kind() const { return m_kind; }
    void setKind(ItemKind kind);
    JobState state() const { return m_state; }
    void setState(JobState state);

    const ServiceSettings& settings() const { return m_settings; }
    JobCaptions captions() const { return JobCaptions::of(m_settings.category); }
    QStringList brands() const { return m_brands; }
    QStringList technicianNames() const;
    void reloadTechnicians();
    // The charge with the discount and tax now in the boxes.
    JobCharge charge() const;
    // The job shown (the stored one), and its customer for the slips.
    const std::optional<ServiceJob>& job() const { return m_job; }
    const std::optional<CustomerRecord>& customer() const { return m_customer; }
    QStringList jobNumbers() const { return m_numbers; }
    QString currentNumber() const { return m_job ? m_job->servNo : QString(); }

    void add();
    void edit();
    void finished();
    void handedBack();
    void technician();
    bool save();
    void cancel();
    void remove();
    void prior();
    void next();
    void refresh();
    // The settings and tax rates read again (saved in a settings window): the next job is
    // numbered and taxed under them; a job being typed keeps the tax it shows.
    void readSettings();
    // The charge follows the job's lines as they are stored now (the withdrawal screen adds
    // them): the job shown is read again while browsing, only its lines while editing.
    void followLines();
    void showNumber(const QString& servNo);
    // Moves to the first job whose number begins with the text.
    void searchNumber(const QString& text);
    // Moves to the job whose serial number is nearest to the text.
    void searchSerial(const QString& text);

    // Enter in the customer code: an empty code asks for the customer list (by code); a code
    // fills the customer's name and address when it is in the register.
    void customerCodeEntered();
    QList<QPair<QString, QString>> customerList(bool byName) const;
    // The customer chosen on the search page, by code or by name.
    bool takeCustomer(const QString& codeOrName, bool byName);
    // The product list of the "?" page for the kind, and the product chosen there.
    QList<QPair<QString, QString>> productList() const;
    void takeProduct(const QString& code, const QString& name);
    // Leaving one of the three later dates: false (after a message) when it is no date.
    bool leaveDate(Field field);

signals:
    void stateChanged();
    void jobShown();
    void textChanged(RepairJob::Field field);
    void focusRequested(RepairJob::Field field);
    void customerSearchRequested(bool byName);
    void closeRequested();

private:
    void setMode(Mode mode);
    void show(const std::optional<QString>& servNo);
    void fillFrom(const ServiceJob& job);
    void clearTexts();
    void fillCustomer(const std::optional<CustomerRecord>& c);
    // Reads the job again (what is stored now is what the save is compared with) and opens
    // it for editing; false, after the message, when it is gone.
    bool beginEdit(std::optional<Field> only);
    bool checkDates();
    std::optional<ServiceJob> jobFromBoxes();
    // Writes the edited job over the one read when its editing began; false, after the
    // message, when it was changed or removed meanwhile (what is stored now is then shown).
    bool saveEdited(ServiceJob& job);
    void reloadNumbers();
    void step(int by); // to the number before (-1) or after (1) the one shown

    Connection& m_connection;
    Prompter& m_prompter;
    WorkflowSession m_session;
    NumberedSave m_save; // its pending save: a new job whose save may be stored
    int m_level = 0;
    ServiceSettings m_settings;
    VatRateTable m_vatRates;
    Mode m_mode = Mode::Normal;
    std::optional<Field> m_onlyWritable;
    QHash<Field, QString> m_texts;
    ItemKind m_kind = ItemKind::General;
    JobState m_state = JobState::InRepair;
    QStringList m_numbers;
    std::optional<ServiceJob> m_job;
    std::optional<CustomerRecord> m_customer;
    Money m_linesSum;
    QStringList m_brands;
    QList<Technician> m_technicians;
    std::optional<ServiceJob> m_readAtStart; // the job as stored when its editing began
    ProposedTax m_proposedTax;
};
