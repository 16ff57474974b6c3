#pragma once

// Sales rung up at the till and the notes that correct them, for the tests of returns and
// debit notes.
#include "posfixture.h"
#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/documents/salereturn.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/pdfexport.h"
#include "shopcore/print/printdocument.h"
#include "shopcore/print/reportlayouter.h"
#include "tests/support/layoutoverlap.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline Money m(const char* text) {
    return *Money::parse(QString::fromLatin1(text));
}

class SaleReturnTest : public testing::Test {
protected:
    void SetUp() override { PosShop::seed(t.db()); }

    // A sale rung up at the till: the customer, then each product scanned after its quantity.
    QString sale(int kind, const QString& customer,
                 const QList<std::pair<const char*, const char*>>& lines,
                 const QString& cashDiscount = {}) {
        PosTill till(t, kind);
        till.customer(customer);
        for (const auto& [quantity, code] : lines) {
            till.quantity(QString::fromLatin1(quantity));
            till.scan(QString::fromLatin1(code));
        }
        if (!cashDiscount.isEmpty())
            till.cashDiscount(cashDiscount);
        if (customer == QStringLiteral("00020"))
            till.prompter().yes(); // a credit sale is printed at once
        const std::optional<QString> number = till.saveYes();
        EXPECT_TRUE(number);
        return number.value_or(QString());
    }

    std::unique_ptr<SaleReturn> station(Connection& c, ScriptedPrompter& prompter) {
        auto r = std::make_unique<SaleReturn>(c, prompter);
        r->setClock([] { return QDateTime(QDate(2024, 2, 3), QTime(9, 15, 0)); });
        r->setOperator(QStringLiteral("cashier2"));
        return r;
    }

    // The first return of a series through the workflow: one quantity of one product of the
    // sale, the first number of the notes' series accepted. The note's number, or empty.
    QString firstReturn(const QString& number, const char* code, const char* quantity,
                        const QString& reason = QStringLiteral("แตก")) {
        auto r = station(*connection, prompter);
        if (!r->open(number) || !r->setQuantity(lineOf(*r, code), QString::fromLatin1(quantity)))
            return {};
        r->setReason(reason);
        prompter.type(QStringLiteral("000001"));
        return r->save().value_or(QString());
    }

    qint64 lineOf(const SaleReturn& r, const char* code) const {
        for (const DocumentLine& line : r.sale()->sale.lines)
            if (line.proNo == QString::fromLatin1(code))
                return *line.autoId;
        ADD_FAILURE() << "no line of " << code;
        return 0;
    }

    TestDatabase t;
    std::unique_ptr<Connection> connection = t.connect(QStringLiteral("till"));
    ScriptedPrompter prompter;
};

// The text pdftotext reads from the note printed on a layout, after the overlap check.
inline QString printedText(const PrintDocument& note, const QString& layout) {
    const LaidOutReport laidOut =
        layoutReport(documentLayout(layout)->report({note, PrintVariant::DeliveryOrInvoice, {}}));
    EXPECT_EQ(LayoutOverlap::problemsOf(laidOut), "");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("note.pdf"));
    EXPECT_EQ(writePdf(laidOut, pdf), QString());
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.waitForFinished(60000));
    return QString::fromUtf8(text.readAllStandardOutput());
}
