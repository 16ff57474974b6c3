#pragma once

#include "shopcore/registers/settingsform.h"

#include <QMap>
#include <QWidget>
#include <functional>
#include <memory>

class Connection;
class QButtonGroup;
class SettingsNotice;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct WindowContext;

// What every settings window shows the same way.
namespace SettingsView {
// The picture on the clipboard as a PNG file's bytes; empty when there is none.
QByteArray clipboardPicture();
// The logo scaled into its frame; `empty` shown when there is no picture.
void showLogo(QLabel* frame, const QByteArray& imageFile, const QString& empty = {});
// The button of `index` checked (none for -1), every button enabled while editing.
void showChoice(QButtonGroup* group, int index, bool editing);
} // namespace SettingsView

// A single-record settings window: one view over SettingsForm, built from the form's design.
class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    SettingsWindow(SettingsFormDesign design, std::unique_ptr<Connection> connection,
                   Prompter& prompter, SettingsForm::SkinApplier applySkin,
                   QWidget* parent = nullptr);
    ~SettingsWindow() override;

    // The window of a design on a connection of its own, for a main window's registry; nullptr
    // after the engine's message when the store cannot be reached or read.
    static SettingsWindow* create(SettingsFormDesign design, const WindowContext& context);

    SettingsForm& form() { return *m_form; }
    // Called after each successful save.
    void setAfterSave(std::function<void(const SettingsForm&)> saved) {
        m_saved = std::move(saved);
    }
    QLineEdit* entry(const QString& field) const { return m_entries.value(field); }
    // A choice shown as a list, or as a row of buttons (SettingsFormDesign::choicesAsButtons).
    QComboBox* choiceList(const QString& field) const { return m_lists.value(field); }
    QButtonGroup* choiceButtons(const QString& field) const { return m_buttons.value(field); }
    QLabel* logoPicture() const { return m_logo; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* refreshButton() const { return m_refresh; }
    QPushButton* closeButton() const { return m_close; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildChoice(const SettingsFormDesign::Choice& choice);
    void showRecord();
    void showButtons();
    void pasteLogo();

    std::unique_ptr<Connection> m_connection;
    std::shared_ptr<SettingsNotice> m_notice; // told after each save; none outside a program
    std::function<void(const SettingsForm&)> m_saved;
    Prompter& m_prompter;
    std::unique_ptr<SettingsForm> m_form;
    QMap<QString, QLineEdit*> m_entries;
    QMap<QString, QComboBox*> m_lists;
    QMap<QString, QButtonGroup*> m_buttons;
    QLabel* m_logo = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_close = nullptr;
    bool m_filling = false;
};
