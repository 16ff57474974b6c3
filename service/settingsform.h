#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class Prompter;

// What one of the repair program's two settings windows edits: its caption, the single record,
// the text entries (with their widths), the choices (stored as text or as a number) and the
// checks at saving.
struct SettingsFormDesign {
    struct Entry {
        QString field;
        QString caption;
        int width = 0;       // characters; 0 for a number entry
        bool number = false; // a float field, entered from 0 to 20 (print offsets)
    };
    struct Choice {
        QString field;
        QString caption;
        QStringList labels;
        bool storedAsText = true; // '0'.. as text, else the number
        int firstValue = 0;       // the stored value of the first label (1 for the slip layouts)
    };
    QString caption;
    QString table;
    QList<Entry> entries;
    QList<Choice> choices;
    QString logoField; // the shop logo pasted from the clipboard; empty: none
    QString focusOnEdit;
    QString closingMessage; // shown whenever the window closes; empty: none
    bool appliesSkin = false;

    static SettingsFormDesign serviceSettings();
    static SettingsFormDesign shopData();
};

// The behaviour of the settings windows: browse and edit states, save with its checks, cancel,
// refresh, the skin applied at once after saving the service settings.
class SettingsForm {
public:
    struct Buttons {
        bool edit, save, cancel, refresh, close;
    };
    using SkinApplier = std::function<void(const QString& skinValue)>;

    static const QString PrefixMessage; // "รหัสนำหน้าใบรับ / ใบคืน ไม่ครบ 4 หลัก..."
    static const QString OffsetMessage;

    SettingsForm(SettingsFormDesign design, const QSqlDatabase& db, Prompter& prompter,
                 SkinApplier applySkin = {});

    const SettingsFormDesign& design() const { return m_design; }
    // First activation: reads the record; false (after the engine's message) when it cannot.
    bool open();
    QString text(const QString& field) const;
    int choice(const QString& field) const;
    QByteArray logo() const;
    bool isEditing() const { return m_editing; }
    Buttons buttons() const;

    void edit();
    bool save();
    void cancel();
    void refresh();
    void set(const QString& field, const QString& text);
    void setChoice(const QString& field, int index);
    void setLogo(const QByteArray& imageFile);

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
