#pragma once

#include "posfixture.h"
#include "screenkeys.h"
#include "scriptedprompter.h"

#include "shopcore/documents/screens/posslipprinting.h"
#include "shopcore/documents/screens/tpos2.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// Shows the till's screen and waits until it takes keys.
inline void showTill(Tpos2& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// Keys a sale in on the shown screen: the customer's code, then each product's.
inline void keyInSale(Tpos2& w, const QString& customer, const QStringList& products) {
    typeAndEnter(w.customerCodeEdit(), customer);
    for (const QString& code : products)
        typeAndEnter(w.productCodeEdit(), code);
}

// On the till's screen, shown: F8 opens the shift with a float of 1000, the cash customer buys
// 8850001 and 8850003, "+" saves (Yes) and 100 is taken with Yes to the print question. The
// thank-you button is left to the test.
inline void ringUpTwoProductsPaidWithOneHundred(Tpos2& w, ScriptedPrompter& prompter) {
    w.sale().setSlipPrinter(PosSlipPrinting(&w, prompter));
    w.sale().setClock([] { return PosShop::Now; });
    ASSERT_NO_FATAL_FAILURE(showTill(w));
    prompter.type(QStringLiteral("1000"));
    QTest::keyClick(w.customerCodeEdit(), Qt::Key_F8);
    ASSERT_TRUE(w.sale().shift().current());
    prompter.clear();
    keyInSale(w, QStringLiteral("00001"), {QStringLiteral("8850001"), QStringLiteral("8850003")});
    prompter.yes();
    QTest::keyClick(w.productCodeEdit(), Qt::Key_Plus);
    typeAndEnter(w.receivedEdit(), QStringLiteral("100"));
    prompter.yes();
}

// The till's screen of the first kind on the test's store, on the fixed clock, its slips
// dropped, ready for keys (show() and an active window are left to the caller, which asserts).
inline std::unique_ptr<Tpos2> tillScreen(const TestDatabase& t, ProgramState& program,
                                         ScriptedPrompter& prompter) {
    program.loginName = QStringLiteral("cashier1");
    auto sale = std::make_unique<PosSale>(t.alias(), 1, program, prompter);
    sale->setClock([] { return PosShop::Now; });
    sale->setSlipPrinter([](const PosSlipRequest&, const QSqlDatabase&) {});
    auto w = std::make_unique<Tpos2>(std::move(sale));
    w->resize(1024, 700);
    return w;
}
