#pragma once

#include "shopcore/foundation/alias.h"
#include "shopcore/reports/reportrules.h"
#include "shopcore/service/servicehistory.h"

#include <QWidget>
#include <memory>

class Connection;
class Prompter;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class ReportRowsModel;
struct WindowContext;

// A history look-up: a search page (the search box, the rows found and, for jobs, the
// condition, fault and remark of the current row), a page listing every entry to pick one
// from, and the printed history of the rows found. It reads on its own connection, opened at
// the first search and closed with the window. The prompter must outlive the window.
class ServiceHistoryWindow : public QWidget {
public:
    ServiceHistoryWindow(ServiceHistory::Kind kind, const AliasEntry& alias, Prompter& prompter,
                         QWidget* parent = nullptr);
    ~ServiceHistoryWindow() override;

    // Enter in the search box: the entries whose field is exactly the text typed.
    bool search();
    // "ดูทั้งหมด": the list page, with its first page of entries.
    void showList();
    // "กลับ" or a double click on the list: the current row's value searched on the search page.
    void takeListed();
    // "พิมพ์": previews the printed history of the rows found.
    void print();

    const ReportResult& found() const { return m_found; }
    bool showsList() const;
    QLineEdit* searchBox() const { return m_search; }
    QTableView* foundGrid() const { return m_foundGrid; }
    QTableView* listGrid() const { return m_listGrid; }
    QPlainTextEdit* detail(const QString& field) const; // STATUS, DAMAGE, REM; nullptr for parts
    QPushButton* listButton() const { return m_list; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* closeButton() const { return m_close; }
    QPushButton* backButton() const { return m_back; }
    int listedRows() const;

    static constexpr int ListPageRows = 500;

private:
    QSqlDatabase db();
    void showDetails();
    void loadMore();
    void failed(const class StoreError& e);

    ServiceHistory::Kind m_kind;
    AliasEntry m_alias;
    Prompter& m_prompter;
    std::unique_ptr<Connection> m_connection;
    ReportResult m_found;
    QString m_searched;
    QVariant m_listLast;
    bool m_listMore = false;

    QStackedWidget* m_pages = nullptr;
    QLineEdit* m_search = nullptr;
    QTableView* m_foundGrid = nullptr;
    ReportRowsModel* m_foundModel = nullptr;
    QList<QPair<QString, QPlainTextEdit*>> m_details;
    QTableView* m_listGrid = nullptr;
    ReportRowsModel* m_listModel = nullptr;
    QPushButton* m_list = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_back = nullptr;
};

QWidget* createSerialHistoryWindow(const WindowContext& context);
QWidget* createCustomerHistoryWindow(const WindowContext& context);
QWidget* createPartsHistoryWindow(const WindowContext& context);
