#pragma once

#include "rentalsettingsworkflow.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/ui/windowcontext.h"

#include <QMap>
#include <QWidget>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

// The rental settings window: the shop's identity (shared with the other programs), the
// prefixes, slip texts and choices of the rental program, on one page.
class TfMsys : public QWidget {
    Q_OBJECT
public:
    // The window on a connection of its own; StoreError when the store is unreachable.
    explicit TfMsys(const WindowContext& context, QWidget* parent = nullptr);
    ~TfMsys() override;
    // First activation: reads both records; false (after the engine's message) when it cannot.
    bool open();
    // The opened window for a main window's registry, or nullptr after the message.
    static QWidget* create(const WindowContext& context);

    RentalSettingsWorkflow& flow() { return *m_flow; }
    QLineEdit* entry(const QString& field) const { return m_entries.value(field); }
    QButtonGroup* choice(const QString& field) const { return m_choices.value(field); }
    QLabel* logoPicture() const { return m_logo; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* refreshButton() const { return m_refresh; }
    QPushButton* closeButton() const { return m_close; }

private:
    QWidget* buildShop();
    QWidget* buildRental();
    QWidget* buildChoices();
    QLineEdit* addEntry(const QString& field);
    QWidget* addChoice(const QString& field, const QString& caption, const QStringList& labels);
    void showRecord();
    void showButtons();
    void pasteLogo();

    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<RentalSettingsWorkflow> m_flow;
    QMap<QString, QLineEdit*> m_entries;
    QMap<QString, QButtonGroup*> m_choices;
    QLabel* m_logo = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_close = nullptr;
};
