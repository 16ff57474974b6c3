#pragma once

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/records.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/service/partswithdrawal.h"
#include "shopcore/service/repairjob.h"
#include "shopcore/service/repairquotation.h"
#include "tests/support/scriptedprompter.h"
#include "tests/support/testdatabase.h"

#include <memory>

// A repair shop for the tests: its own connection, prompter and job workflow.
namespace ServiceShop {

inline void technician(const QSqlDatabase& db, const QString& code, const QString& name,
                       double commission) {
    Records::insert(db, QStringLiteral("Maker"),
                    {{QStringLiteral("MAK_NO"), code},
                     {QStringLiteral("MAK_NAME"), name},
                     {QStringLiteral("MAK_COM"), commission}},
                    "test");
}

inline void customer(const QSqlDatabase& db, const QString& code, const QString& name) {
    Records::insert(db, QStringLiteral("Customer"),
                    {{QStringLiteral("CUST_NO"), code},
                     {QStringLiteral("CUST_NAME"), name},
                     {QStringLiteral("CUST_ADD1"), QStringLiteral("1 ถนนสุขุมวิท")}},
                    "test");
}

inline void product(const QSqlDatabase& db, const QString& code, const QString& name, double total,
                    double price, const QString& unit = QStringLiteral("ชิ้น")) {
    Records::insert(db, QStringLiteral("Product"),
                    {{QStringLiteral("PRO_NO"), code},
                     {QStringLiteral("PRO_NAME"), name},
                     {QStringLiteral("PRO_TOTAL"), total},
                     {QStringLiteral("PRO_SPRICE"), price},
                     {QStringLiteral("PRO_UNIT"), unit}},
                    "test");
}

inline void setting(const QSqlDatabase& db, const char* field, const QVariant& value) {
    Records::updateSingle(db, QStringLiteral("Sevrsys"), {{QString::fromLatin1(field), value}},
                          "test");
}

// A line of a job with its amount, as the withdrawal screen stores it.
inline void line(const QSqlDatabase& db, const QString& job, const QString& code, double qty,
                 double price, int stkPost) {
    Records::insert(db, QStringLiteral("Service1"),
                    {{QStringLiteral("SERV_NO"), job},
                     {QStringLiteral("SPR_NO"), code},
                     {QStringLiteral("QTY"), qty},
                     {QStringLiteral("P_PERU"), price},
                     {QStringLiteral("DISC"), 0.0},
                     {QStringLiteral("SUM"), qty * price},
                     {QStringLiteral("STK_POST"), stkPost}},
                    "test");
}

inline QVariant field(const QSqlDatabase& db, const QString& job, const char* name) {
    return scalar(
        db, QStringLiteral("SELECT %1 FROM service WHERE serv_no = :NO").arg(QLatin1String(name)),
        {{QStringLiteral("NO"), job}}, "test");
}

inline qint64 count(const QSqlDatabase& db, const QString& tableAndWhere) {
    return scalar(db, QStringLiteral("SELECT count(*) FROM ") + tableAndWhere, {}, "test")
        .toLongLong();
}

} // namespace ServiceShop

// One station's job screen behaviour on its own connection.
struct JobStation {
    explicit JobStation(const TestDatabase& t, int level = 1)
        : connection(t.connect(QStringLiteral("job"))), job(*connection, prompter, level) {
        job.open();
    }
    // Takes a job in for the customer and saves it; the number or an empty text.
    QString takeIn(const QString& name, const QString& serial = QString()) {
        job.add();
        job.setText(RepairJob::Field::CustName, name);
        job.setText(RepairJob::Field::Serial, serial);
        return job.save() ? job.currentNumber() : QString();
    }
    std::unique_ptr<Connection> connection;
    ScriptedPrompter prompter;
    RepairJob job;
};

// One station's quotation screen behaviour on its own connection.
struct QuotationStation {
    explicit QuotationStation(const TestDatabase& t)
        : connection(t.connect(QStringLiteral("quotation"))), quotation(*connection, prompter) {
        quotation.open();
    }
    // Adds a line from the product register with the quantity typed.
    bool addLine(const QString& code, const QString& qty, const QString& discount = {}) {
        quotation.addLine();
        if (!quotation.chooseProduct(code))
            return false;
        quotation.setLineText(RepairQuotation::LineField::Qty, qty);
        if (!discount.isEmpty())
            quotation.setLineText(RepairQuotation::LineField::Discount, discount);
        return quotation.putLine();
    }
    // A new quotation for the customer, saved; its number or an empty text.
    QString quote(const QString& customer, const QString& serial = {}) {
        quotation.newQuotation();
        quotation.takeCustomer(customer, true);
        quotation.setText(RepairQuotation::Field::Serial, serial);
        return quotation.save() ? quotation.quotation()->servNo : QString();
    }
    std::unique_ptr<Connection> connection;
    ScriptedPrompter prompter;
    RepairQuotation quotation;
};

// A shop with one job taken in and the withdrawal screen's behaviour open on it.
struct WithdrawalDesk {
    // On the job given, or on a job taken in for it.
    explicit WithdrawalDesk(const TestDatabase& t, const QString& onJob = QString())
        : connection(t.connect(QStringLiteral("withdrawal"))), desk(*connection, prompter),
          job(onJob) {
        if (job.isEmpty()) {
            JobStation s(t);
            s.prompter.type(QStringLiteral("000001"));
            job = s.takeIn(QStringLiteral("สมชาย"));
        }
        desk.open(job);
    }
    // A line typed into the panel: code, quantity, price and discount.
    bool addLine(const QString& code, const QString& qty, const QString& price = QString(),
                 const QString& disc = QStringLiteral("0")) {
        desk.newLine();
        desk.setPanelText(PartsWithdrawal::PanelField::Code, code);
        if (!code.isEmpty() && !code.startsWith(QLatin1Char('?')))
            desk.lookUp();
        desk.setPanelText(PartsWithdrawal::PanelField::Quantity, qty);
        if (!price.isEmpty())
            desk.setPanelText(PartsWithdrawal::PanelField::Price, price);
        desk.setPanelText(PartsWithdrawal::PanelField::Discount, disc);
        return desk.saveLine();
    }
    std::unique_ptr<Connection> connection;
    ScriptedPrompter prompter;
    PartsWithdrawal desk;
    QString job;
};
