#pragma once

#include "settingsrecordstore.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class Prompter;

// What one single-record settings window edits: its caption, the records, the text entries
// (with their widths and Enter order), the choices (stored as text or as a number), the logo,
// the checks at saving and what the window says and does around a save. A program's settings
// window is one of these designs; a new setting is one line of it.
struct SettingsFormDesign {
    struct Entry {
        QString field;
        QString caption;
        int width = 0;               // characters; 0: as wide as the field is declared
        bool number = false;         // a print offset, entered from 0 to numberMax
        QString table = {};          // empty: the design's table
        QString next = {};           // the entry Enter moves to; empty: the following one
        bool besidePrevious = false; // on the previous entry's row, its caption before it
    };
    struct Choice {
        QString field;
        QString caption;
        QStringList labels;
        bool storedAsText = true; // '0'.. as text, else the number
        int firstValue = 0;       // the stored value of the first label (1 for the slip layouts)
        QString table = {};       // empty: the design's table
    };
    // A check at saving: a Thai message stops the save; it may tidy the values it checks.
    using Check = std::function<QString(QVariantMap& values)>;

    QString caption;
    QString table;
    QString connectionName;
    QList<Entry> entries;
    QList<Choice> choices;
    QString logoField; // the shop logo pasted from the clipboard; empty: none
    QString logoTable; // empty: the design's table
    QString focusOnEdit;
    QString closingMessage; // shown whenever the window closes; empty: none
    QString skinField;      // applied to the running program at once after saving; empty: none
    QList<Check> checks;
    // Told when the cursor leaves an entry whose text it finds wrong; the text is kept.
    std::function<QString(const QString& field, const QString& text)> leaveProblem;
    double numberMax = 20;
    bool enterWraps = true;        // Enter in the last entry goes back to the first
    bool choicesAsButtons = false; // a row of radio buttons per choice, else a list
    int choiceColumns = 1;

    // The records and fields the design edits, for the store.
    SettingsRecordStore::Records records() const;
    // The entry Enter moves to from `field`; empty where Enter stays.
    QString nextOnEnter(const QString& field) const;
    const Choice* choice(const QString& field) const;
    int width(const Entry& entry) const;

    // The repair program's settings (Sevrsys) and its shop-data window (Kelmsys).
    static SettingsFormDesign serviceSettings();
    static SettingsFormDesign shopData();
    // The rental program's settings: v_rent_sys and the shop's identity in Kelmsys.
    static SettingsFormDesign rentalSettings();
};

namespace SettingsTexts {
inline const QString ServicePrefix = QStringLiteral("รหัสนำหน้าใบรับ / ใบคืน ไม่ครบ 4 หลัก...");
inline const QString RentalPrefix =
    QStringLiteral("รหัส ต้องมีจำนวน 4 หลัก เป็นตัวเลขหรือตัวอักษร รวมกันก็ได้");
inline const QString Offset = QStringLiteral("ระยะขอบการพิมพ์ ต้องเป็นตัวเลข 0 - 20 ...");
} // namespace SettingsTexts

// The behaviour of a settings window: browse and edit states, save with its checks through
// the edit guard, cancel, refresh, the skin applied at once after saving.
class SettingsForm {
public:
    struct Buttons {
        bool edit, save, cancel, refresh, close;
    };
    using SkinApplier = std::function<void(const QString& skinValue)>;

    SettingsForm(SettingsFormDesign design, const QSqlDatabase& db, Prompter& prompter,
                 SkinApplier applySkin = {});

    const SettingsFormDesign& design() const { return m_design; }
    // First activation: reads the record; false (after the engine's message) when it cannot.
    bool open();
    QVariant value(const QString& field) const { return m_values.value(field); }
    QString text(const QString& field) const;
    // The choice selected: its stored number (an empty value is the first choice); -1 when the
    // number is none of the choices.
    int choice(const QString& field) const;
    QByteArray logo() const;
    bool isEditing() const { return m_editing; }
    Buttons buttons() const;

    // "แ&ก้ไข": editing starts from the records as stored now.
    bool edit();
    // "บัน&ทึก": refused with a message by a check or the store (the edits stay), or when
    // another station saved meanwhile (editing ends, showing what is stored now).
    bool save();
    void cancel();
    void refresh();
    // Changes while editing; ignored while browsing.
    void set(const QString& field, const QString& text);
    void setChoice(const QString& field, int index);
    void setLogo(const QByteArray& imageFile);
    // The cursor leaves an entry: a text the design finds wrong is told, and kept.
    void leave(const QString& field, const QString& text);

private:
    bool read();

    SettingsFormDesign m_design;
    QSqlDatabase m_db;
    Prompter& m_prompter;
    SkinApplier m_applySkin;
    QVariantMap m_values;
    QVariantMap m_readAtStart; // the record as stored when "แก้ไข" was pressed
    bool m_editing = false;
};
