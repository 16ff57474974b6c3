#pragma once

#include "shopcore/registers/firstdaysetup.h"

#include <QMap>
#include <QWizard>
#include <memory>

class Connection;
class QButtonGroup;
class QLayout;
class QLineEdit;
struct AliasEntry;

// The first-day set-up of a new store, page by page: the shop's identity, the series, the
// walk-in customer, the salesperson and the roll. Finishing writes it all at once.
class FirstDayWizard : public QWizard {
    Q_OBJECT
public:
    FirstDayWizard(FirstDayDesign design, std::unique_ptr<Connection> connection,
                   Prompter& prompter, QWidget* parent = nullptr);
    ~FirstDayWizard() override;

    // On a new store (FirstDaySetup::needed), shows the wizard until it is finished or
    // cancelled; a store that cannot be reached is left to the main window to tell.
    static void askIfNeeded(const AliasEntry& alias, Prompter& prompter, FirstDayDesign design);

    FirstDaySetup& setup() { return *m_setup; }
    QLineEdit* entry(const QString& field) const { return m_entries.value(field); }
    QButtonGroup* rollWidth() const { return m_choices.value(QStringLiteral("VIEW3")); }
    QButtonGroup* vatRegistration() const { return m_choices.value(QStringLiteral("VAT_REG")); }

protected:
    bool validateCurrentPage() override;

private:
    QWizardPage* identityPage();
    QWizardPage* seriesPage();
    QWizardPage* peoplePage();
    QLineEdit* addEntry(const QString& field, int width, QWidget* parent);
    // A row of choices stored as "0", "1" ...; the stored value's choice is checked.
    QLayout* addChoice(const QString& field, const QStringList& labels, QWidget* parent);

    std::unique_ptr<Connection> m_connection;
    Prompter& m_prompter;
    std::unique_ptr<FirstDaySetup> m_setup;
    QMap<QString, QLineEdit*> m_entries;
    QMap<QString, QButtonGroup*> m_choices;
};
