/*
 * A small window where the user picks code or name order and opens the product list preview with
 * the report button. Each click opens its own named database connection for the read.
 */
#include "productlistwindow.h"

#include "printentrypoints.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ProductListWindow::ProductListWindow(const AliasEntry& alias, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_alias(alias), m_prompter(prompter) {
    setWindowTitle(QStringLiteral(" รายชื่อสินค้า"));
    auto* sort = new QGroupBox(QStringLiteral("จัดเรียงลำดับโดย"), this);
    m_byCode = new QRadioButton(QStringLiteral("รหัสสินค้า"), sort);
    m_byCode->setObjectName(QStringLiteral("byCode"));
    m_byName = new QRadioButton(QStringLiteral("ชื่อสินค้า"), sort);
    m_byName->setObjectName(QStringLiteral("byName"));
    // Code order is checked at start, so a report before any choice is by code.
    m_byCode->setChecked(true);
    auto* sortLayout = new QVBoxLayout(sort);
    sortLayout->addWidget(m_byCode);
    sortLayout->addWidget(m_byName);
    m_report = new QPushButton(QStringLiteral("รายงาน"), this);
    m_report->setObjectName(QStringLiteral("reportButton"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sort);
    layout->addWidget(m_report);
    connect(m_report, &QPushButton::clicked, this, &ProductListWindow::report);
}

ProductListOrder ProductListWindow::order() const {
    // Only the name button is read; any other state gives ByCode.
    return m_byName->isChecked() ? ProductListOrder::ByName : ProductListOrder::ByCode;
}

void ProductListWindow::report() {
    try {
        // The connection lives only for this call; the rows are already laid out when the preview
        // opens, so the window does not need it.
        const Connection connection(m_alias, QStringLiteral("product_list"));
        previewProductList(this, m_prompter, connection.db(), order());
    } catch (const StoreError& e) { // the store cannot be reached
        // Only connection failures arrive here; previewProductList reports its own read errors.
        m_prompter.information(UserMessage(e));
    }
}
