/*
 * Declares the shop and system settings window, which keeps its own database connection and a
 * settings workflow for the single shop record. Entries and choices are kept in maps keyed by the
 * stored field name, so a caller reaches any field's widget through one lookup. The private build
 * steps create the shop, system and tax tabs. The show steps fill the widgets from the record and
 * set which buttons are enabled. The public accessors hand out the widgets the window owns.
 */
#pragma once

#include "shopcore/registers/shopsettingsworkflow.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/ui/windowcontext.h"

#include <QMap>
#include <QWidget>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// The shop and system settings window: the shop's identity on one tab, the system settings
// on the other, both on the single shop record.
class ShopSettingsWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the shop record through the window's own connection; StoreError when unreachable.
    explicit ShopSettingsWindow(const WindowContext& context, QWidget* parent = nullptr);
    ~ShopSettingsWindow() override;

    // The QLineEdit for a stored field name, or null when no entry was added for that field.
    QLineEdit* entry(const QString& field) const { return m_entries.value(field); }
    // The radio group for a stored field name, or null when the field has no choice.
    QButtonGroup* choice(const QString& field) const { return m_choices.value(field); }
    QLabel* logoPicture() const { return m_logo; }
    QLabel* logoHowTo() const { return m_logoHowTo; }
    QWidget* logoHelpPanel() const { return m_logoHelp; }
    QLabel* prefix1Sample() const { return m_prefix1Sample; }
    QTabWidget* tabs() const { return m_tabs; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* refreshButton() const { return m_refresh; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* closeButton() const { return m_close; }
    // The tax tab: the rates by starting day and the entries that set one.
    QTableWidget* vatRateTable() const { return m_rateTable; }
    QLineEdit* vatRateFrom() const { return m_rateFrom; }
    QLineEdit* vatRateValue() const { return m_rateValue; }
    QLineEdit* vatRateUntil() const { return m_rateUntil; }
    QLineEdit* vatRateReference() const { return m_rateReference; }
    QLabel* vatRateNote() const { return m_rateNote; }
    QPushButton* setVatRateButton() const { return m_setRate; }
    QPushButton* removeVatRateButton() const { return m_removeRate; }

private:
    QWidget* buildShopTab();
    QWidget* buildSystemTab();
    QWidget* buildTaxTab();
    void showRates();
    QLineEdit* addEntry(const QString& field, int width, QWidget* parent);
    QWidget* addChoice(const QString& field, const QString& caption, const QStringList& labels,
                       const QStringList& stored, QWidget* parent);
    void showRecord();
    void showButtons();
    void pasteLogo();
    bool takeNumbers();
    void save();

    // Owned by the window, so the connection lives as long as the window does.
    std::unique_ptr<Connection> m_connection;
    ProgramState* m_state = nullptr;
    // Owned by the window, and created after the connection it uses.
    std::unique_ptr<ShopSettingsWorkflow> m_flow;
    // Keyed by stored field name, as passed to addEntry.
    QMap<QString, QLineEdit*> m_entries;
    // Keyed by stored field name, as passed to addChoice.
    QMap<QString, QButtonGroup*> m_choices;
    // Per choice field, the stored values given to addChoice, in the same order as its labels, so
    // a button's position maps to the value written.
    QMap<QString, QStringList> m_choiceValues;
    QTabWidget* m_tabs = nullptr;
    QLabel* m_logo = nullptr;
    QLabel* m_logoHowTo = nullptr;
    QWidget* m_logoHelp = nullptr;
    QLabel* m_prefix1Sample = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_close = nullptr;
    QTableWidget* m_rateTable = nullptr;
    QLineEdit* m_rateFrom = nullptr;
    QLineEdit* m_rateValue = nullptr;
    QLineEdit* m_rateUntil = nullptr;
    QLineEdit* m_rateReference = nullptr;
    QLabel* m_rateNote = nullptr;
    QPushButton* m_setRate = nullptr;
    QPushButton* m_removeRate = nullptr;
    QLabel* m_rateLevel = nullptr;
};
