/*
 * Declares a widget that shows a SettingsForm through line edits and combo boxes looked up by
 * field name, with edit, save, cancel, refresh and close buttons. The two static factories build a
 * window from a WindowContext and return nullptr when it cannot be opened. The window owns its
 * Connection and its form. It holds the prompter only by reference, so the Prompter must outlive
 * the window.
 */
#pragma once

#include <functional>

#include "settingsform.h"

#include <QMap>
#include <QWidget>
#include <memory>

class Connection;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct WindowContext;

// The repair program's settings window and its shop-data window: one view over SettingsForm,
// built from the form's design.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    SettingsWindow(SettingsFormDesign design, std::unique_ptr<Connection> connection,
                   Prompter& prompter, SettingsForm::SkinApplier applySkin,
                   QWidget* parent = nullptr);
    ~SettingsWindow() override;

    // The opened windows for a main window's registry, or nullptr after the engine's message.
    static QWidget* createSettings(const WindowContext& context);
    static QWidget* createShopData(const WindowContext& context);

    SettingsForm& form() { return *m_form; }
    // Called after each successful save.
    void setAfterSave(std::function<void(const SettingsForm&)> saved) {
        m_saved = std::move(saved);
    }
    // Returns nullptr for a field that has no widget, because QMap::value gives a
    // default-constructed pointer for a missing key.
    QLineEdit* entry(const QString& field) const { return m_entries.value(field); }
    QComboBox* choice(const QString& field) const { return m_choices.value(field); }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* closeButton() const { return m_close; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool open();
    void showRecord();
    void showButtons();
    void pasteLogo();

    std::unique_ptr<Connection> m_connection;
    std::function<void(const SettingsForm&)> m_saved;
    // This is a reference member, so the class cannot be copy-assigned, and the Prompter it names
    // must stay alive as long as the window.
    Prompter& m_prompter;
    std::unique_ptr<SettingsForm> m_form;
    QMap<QString, QLineEdit*> m_entries;
    QMap<QString, QComboBox*> m_choices;
    QLabel* m_logo = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_close = nullptr;
    bool m_filling = false;
};
