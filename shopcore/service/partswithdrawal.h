#pragma once

#include "servicerecords.h"
#include "servicestore.h"

#include "shopcore/documents/lineamount.h"

#include <QObject>
#include <QSet>
#include <optional>

class Connection;
class Prompter;

namespace WithdrawalText {
inline const QString NotFound = QStringLiteral("ไม่พบรหัสนี้ ...");
inline const QString NoStockNoCode = QStringLiteral("รายการนี้ไม่ปรับ Stock ....");
inline const QString NoStockCharge = QStringLiteral("รหัส 0 ... รายการนี้ไม่ปรับ Stock ....");
inline const QString NotEnough = QStringLiteral("จำนวนไม่เพียงพอ...");
inline const QString DeleteQuestion = QStringLiteral("ต้องการลบข้อมูลนี้ ?");
inline const QString AlreadyPosted =
    QStringLiteral("รายการนี้ ถูกปรับรายการในระะบบจริง...แล้ว.. ถ้าต้องการลบจริง ๆ จะต้องนำข้อมูลมาคืน Stock "
                   "เอง...  แต่ถ้าเป็นรหัสที่นำหน้าด้วยเลข 0 สามารถลบออกได้เลยไม่ต้องนำเข้าอีก ...");
inline const QString DoingNothing = QStringLiteral("ไม่ทำอะไร ..");
inline const QString SaveFailed =
    QStringLiteral("ไม่สามารถบันทึกข้อมูล ขณะนี้ได้ รายการพิมพ์ต้องยกเลิก อาจเกิดจาก User อื่นกำลัง Lock ข้อมูล อยู่ ");
} // namespace WithdrawalText

// The behaviour of the parts withdrawal screen: browsing all jobs, working on one (its REM2
// and its lines, held here until saved), the line panel with its product look-up, price by
// quantity and stock check, and saving the job's memo and lines in one transaction.
class PartsWithdrawal : public QObject {
    Q_OBJECT
public:
    enum class Mode { Browsing, Working };
    enum class PanelField { Code, Name, Quantity, Price, Discount };

    PartsWithdrawal(Connection& connection, Prompter& prompter, QObject* parent = nullptr);

    // First activation: the price levels, all jobs, the job nearest to `servNo` shown.
    void open(const QString& servNo = QString());

    Mode mode() const { return m_mode; }
    bool working() const { return m_mode == Mode::Working; }
    const std::optional<ServiceJob>& job() const { return m_job; }
    QStringList jobNumbers() const { return m_numbers; }
    // The lines of the job as they stand, with the changes not yet saved.
    QList<ServiceLine> lines() const;
    QString memo() const { return m_memo; }
    void setMemo(const QString& text);

    void first();
    void prior();
    void next();
    void last();
    void refresh();
    // Moves to the nearest job number at or after the text.
    void searchNumber(const QString& text);

    // Start working on the job shown; false when there is none.
    bool start();
    bool save();
    void cancel();

    // The line panel.
    bool panelOpen() const { return m_panelOpen; }
    bool searchByName() const { return m_byName; }
    void setSearchByName(bool byName);
    void newLine();
    void cancelLine();
    QString panelText(PanelField f) const;
    void setPanelText(PanelField f, const QString& text);
    QString unit() const { return m_unit; }
    std::optional<double> available() const { return m_available; }
    // Enter in the code-or-name box: the product by the typed text in the chosen order.
    bool lookUp();
    // A product chosen in the product list, by its code.
    bool choose(const QString& code);
    // Code, name and selling price of every product, in the order of the search.
    QList<ServiceStore::ProductRow> productRows() const;
    // Enter in the quantity: the price of the quantity's level.
    void quantityEntered();
    // Stores the line in the job's changes; false (after a message) when refused.
    bool saveLine();
    // Deletes a line of the list (asks first).
    bool removeLine(int row);

signals:
    void stateChanged();
    void jobShown();
    void panelChanged();
    void focusRequested(PartsWithdrawal::PanelField field);
    void memoFocusRequested();

private:
    void show(const std::optional<QString>& servNo);
    void fill(const PartProduct& product);
    // Stock on hand of a product less what this job's unsaved lines take.
    double availableOf(const QString& code) const;

    Connection& m_connection;
    Prompter& m_prompter;
    Mode m_mode = Mode::Browsing;
    PriceLevels m_levels;
    QStringList m_numbers;
    std::optional<ServiceJob> m_job;
    QList<ServiceLine> m_stored;
    QList<ServiceLine> m_added;
    QList<qint64> m_removed;
    QString m_memo;
    QVariantMap m_readAtStart; // the job and its lines when the work began

    bool m_panelOpen = false;
    bool m_byName = false;
    QHash<PanelField, QString> m_panel;
    QString m_unit;
    std::optional<double> m_available;
    std::optional<PartProduct> m_product;
};
