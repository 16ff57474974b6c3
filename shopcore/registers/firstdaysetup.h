#pragma once

#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>

class Prompter;

// What the first-day set-up of one program asks: the series it numbers (their prefixes where
// the shop sets them, and first numbers) and where their prefixes are kept.
struct FirstDayDesign {
    struct Series {
        QString caption;
        QString prefixField;    // empty: a fixed head
        QString defaultPrefix;  // or the fixed head's first four characters
        QStringList kindDigits; // a head is the prefix and one of these
        // The prefix field of the sale series whose prefix this one takes (the notes of a
        // sale are numbered under the sale's prefix); empty: its own or a fixed head.
        QString followsPrefix = {};
    };
    QString programName;
    QString prefixTable; // the single record holding the prefixes
    QList<Series> series;
    // The program's own tax system in that record, set from the shop's VAT registration: the
    // field and its values for VAT and for flat-rate tax. Empty: the program has none.
    QString taxSystemField, underVat, flatRate;
    // The walk-in customer's grade, where the program rents by grade quotas (empty: none).
    QString walkInGrade;

    static FirstDayDesign retail();
    static FirstDayDesign rental();
    static FirstDayDesign service();
};

// The set-up a new store gets once, after its first administrator: the shop's identity, the
// prefixes and first numbers of every series of the program, a walk-in customer and a default
// salesperson, and the roll width; written together, so that the first document of each
// series asks nothing.
class FirstDaySetup {
public:
    // The identity fields of the shop record asked for, in order.
    static const QStringList& identityFields();

    FirstDaySetup(FirstDayDesign design, const QSqlDatabase& db, Prompter& prompter);

    // A new store: no shop name and no series set up yet.
    static bool needed(const QSqlDatabase& db);

    const FirstDayDesign& design() const { return m_design; }
    // The values asked, with their defaults: the identity fields, PREFIX fields of the design,
    // FIRST_<n> (six digits) per series, CUSTOMER_NO / CUSTOMER_NAME, SALE_NO / SALE_NAME,
    // VIEW3 ("0" 80 mm, "1" 58 mm), VAT_REG ("0" not registered for VAT, "1" registered).
    const QVariantMap& values() const { return m_values; }
    void set(const QString& field, const QString& text);

    // The problem of one page's values, a Thai sentence, or empty. Pages: 0 identity,
    // 1 series, 2 customer, salesperson and roll.
    QString problemOf(int page) const;
    // Checks every page and writes everything in one transaction; false after the message.
    bool save();

private:
    FirstDayDesign m_design;
    QSqlDatabase m_db;
    Prompter& m_prompter;
    QVariantMap m_values;
};
