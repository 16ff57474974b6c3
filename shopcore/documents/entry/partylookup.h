#pragma once

#include "entrystore.h"

#include <QAbstractTableModel>
#include <QVariantMap>

class Prompter;

// The party of a document chosen by its code, from the register's search page, or added on
// the spot ("+" and Enter). The register is written at once, without the document.
class PartyLookup : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class By { Code, Name };
    enum Column { Code, Name, Address, Card, ColumnCount };
    static constexpr int RowsBefore = 8;
    static constexpr int RowsAfter = 40;

    // The quick-add page's fields, in their Enter order.
    enum class Field {
        Code,
        Name,
        Card,
        Birth,
        Grade,
        Term,
        Address1,
        Address2,
        Province,
        Zip,
        Tel,
        Fax,
    };
    static QString fieldName(Field field); // CUST_NO ...
    static QList<Field> fields();

    PartyLookup(EntryStore& store, Prompter& prompter, QObject* parent = nullptr);

    // --- typed code: the party of exactly that code, or the message and nullopt
    std::optional<EntryParty> find(const QString& code);

    // --- search page
    void openSearch();
    By by() const { return m_by; }
    void setBy(By by);
    QString text() const { return m_text; }
    void type(const QString& text);
    void clickRow(int row);
    int currentRow() const { return m_current; }
    std::optional<EntryParty> current() const;

    // --- quick add
    void openQuickAdd();
    QString lastCode() const { return m_lastCode; }
    QString value(Field field) const { return m_values.value(fieldName(field)).toString(); }
    void setValue(Field field, const QString& text) { m_values.insert(fieldName(field), text); }
    // Posts the new record; on success its code, else the message was shown and the page stays.
    std::optional<QString> saveQuickAdd();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    RegisterOrder order() const {
        return m_by == By::Code ? RegisterOrder::Code : RegisterOrder::Name;
    }
    void showAround(const QVariantMap& record);

    EntryStore& m_store;
    Prompter& m_prompter;
    By m_by = By::Name;
    QString m_text;
    QList<QVariantMap> m_rows;
    int m_current = -1;
    QString m_lastCode;
    QVariantMap m_values;
};
