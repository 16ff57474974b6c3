#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class Prompter;

// The rental settings window without its widgets: the rental settings and the shop's identity
// in browse and edit states, the choices as indexes, the prefix check, saving both records,
// and the skin applied at once after saving.
class RentalSettingsWorkflow {
public:
    struct Buttons {
        bool edit, save, cancel, refresh, close;
    };
    using SkinApplier = std::function<void(const QString& skinValue)>;

    RentalSettingsWorkflow(const QSqlDatabase& db, Prompter& prompter, SkinApplier applySkin);

    // The settings shown as a choice of captions, with how many choices each has.
    static const QList<std::pair<QString, int>>& choiceFields();
    static QString prefixMessage();
    // The entry Enter moves to from `field`; empty where Enter stays.
    static QString nextOnEnter(const QString& field);

    // First activation: reads both records; false (after the engine's message) when it cannot.
    bool open();
    QVariant value(const QString& field) const { return m_values.value(field); }
    // The choice selected for a choice field: its stored number (an empty value is the first
    // choice); -1 when the number is none of the choices.
    int choice(const QString& field) const;
    bool isEditing() const { return m_editing; }
    Buttons buttons() const;

    // "แ&ก้ไข": editing starts from the records as stored now.
    bool edit();
    // "บัน&ทึก": both records; on a refusal of the store the engine's message is shown and the
    // edits stay. After saving, the chosen skin is applied to the running program.
    bool save();
    // "&ยกเลิก": the edits are dropped.
    void cancel();
    // "Refresh": the stored records again.
    void refresh();

    // Changes while editing; ignored while browsing.
    void set(const QString& field, const QString& text);
    void setChoice(const QString& field, int index);
    void setLogo(const QByteArray& imageFile);
    // Leaving a prefix entry: a text that is not 4 characters long is told, and kept.
    void leavePrefix(const QString& text);

private:
    bool read();

    QSqlDatabase m_db;
    Prompter& m_prompter;
    SkinApplier m_applySkin;
    QVariantMap m_values;
    QVariantMap m_readAtStart; // the settings as stored when "แก้ไข" was pressed
    bool m_editing = false;
};
