#pragma once

#include "shopcore/foundation/vatrate.h"

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>
#include <functional>

class Prompter;

// The shop and system settings window without its widgets: the single shop record in browse
// and edit states, the checks of saving, the restart of the flat-rate sale series on a new
// prefix, and the skin applied at once after saving.
class ShopSettingsWorkflow {
public:
    struct Buttons {
        bool edit, refresh, cancel, save, close;
    };
    using SkinApplier = std::function<void(const QString& skinValue)>;

    ShopSettingsWorkflow(const QSqlDatabase& db, Prompter& prompter, const QString& edition,
                         SkinApplier applySkin);

    // The five template names of LINE5 "0".."4" in the given edition.
    static QStringList templateNames(const QString& edition);
    QStringList templateNames() const { return templateNames(m_edition); }

    // First activation: reads the record; false (after the engine's message) when it cannot.
    bool open();
    QVariant value(const QString& field) const { return m_values.value(field); }
    QVariantMap values() const { return m_values; }
    bool isEditing() const { return m_editing; }
    Buttons buttons() const;

    // "แ&ก้ไข": the record is read again, so that editing starts from what is stored now.
    void edit();
    // "Refresh": the stored record again.
    void refresh();
    // "&ยกเลิก": the changes are dropped.
    void cancel();
    // "บัน&ทึก". Refused with a message when a prefix is not 4 characters or the store fails;
    // the edits stay then. Refused too when another station saved the record since the
    // editing began: editing ends then, showing the values stored now.
    bool save();

    // Changes of the entries while editing; ignored while browsing.
    void set(const QString& field, const QVariant& value);
    // A print offset as typed; a text that is not a number is refused with a message.
    bool setNumber(const QString& field, const QString& text);
    // The logo picture's file bytes (pasted from the clipboard).
    bool setLogo(const QByteArray& imageFile);

    // Enter in the flat-rate sale prefix: the queue restarts under it; the head, or an empty
    // text after the engine's message.
    QString reseedFlatRateSales(const QString& prefixText);

    // The value-added tax rates by starting day, saved with the record. Only a user of level 1
    // changes them (the level of the login, set by the window).
    void setAccessLevel(int level) { m_accessLevel = level; }
    // The level of whoever is logged in now, asked at every save and rate change: a window
    // open since before a logout, or a login at another level, acts with the rights of now.
    // Logged out (0), nothing is saved.
    void setCurrentLevel(std::function<int()> currentLevel) {
        m_currentLevel = std::move(currentLevel);
    }
    int accessLevel() const { return m_currentLevel ? m_currentLevel() : m_accessLevel; }
    const VatRateTable& vatRates() const { return m_rates; }
    bool ratesEditable() const { return m_editing && accessLevel() == 1; }
    // Sets the rate from a day (a dd/mm/yyyy text; blank: the rate since the beginning): a new
    // row, or a new rate for a row of that day. Refused with a message when the rates are not
    // editable, the day or the rate is not valid.
    // The decree's reference and the last day it set the rate for (a dd/mm/yyyy text; blank:
    // not limited) go with the row.
    bool setVatRate(const QString& fromText, const QString& rateText, const QString& reference = {},
                    const QString& untilText = {});
    // The note of the rate tab when the newest row's period has ended, or empty.
    QString vatRateNote() const;
    // Removes a row by its index in vatRates(); the rate since the beginning stays.
    bool removeVatRate(int index);

    static QString prefixMessage();
    static QString drawerPortMessage();
    static QString ratesLevelMessage();
    static QString loggedOutMessage();

private:
    bool read();
    // The checks of saving beyond the prefixes: a Thai message, or empty.
    QString problemOfValues() const;
    // With a biller set: a Thai note naming the customers whose codes the banks do not take
    // as a bill payment reference, or empty.
    QString unusableReferences() const;

    QSqlDatabase m_db;
    Prompter& m_prompter;
    QString m_edition;
    SkinApplier m_applySkin;
    QVariantMap m_values;
    QVariantMap m_readAtStart; // the record as read when the editing began
    bool m_editing = false;
    bool m_refreshAllowed = true; // until the first save or cancel of this window
    int m_accessLevel = 0;
    std::function<int()> m_currentLevel;
    VatRateTable m_rates;
    VatRateTable m_ratesAtStart; // as read when the editing began
};
