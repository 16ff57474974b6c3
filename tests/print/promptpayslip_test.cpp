// Every form of the shop's PromptPay receiver prints a code that pays that receiver, read back
// from a printed slip as a phone would read it.
#include "printedcode.h"
#include "printfixtures.h"
#include "shopcore/foundation/promptpay.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/reportlayouter.h"

#include <gtest/gtest.h>

namespace {

TEST(PromptPaySlip, EveryReceiverFormDecodesToItsReceiverFromThePrintedSlip) {
    if (!PrintedCode::canDecode())
        GTEST_SKIP() << "poppler-utils or zbar-tools is not installed";
    struct Case {
        const char* receiver; // as the shop keeps it
        const char* field;    // the receiver's sub-field inside tag 29
    } cases[] = {
        {"0812345678", "01130066812345678"},        // mobile
        {"66812345678", "01130066812345678"},       // mobile with the country code
        {"0066812345678", "01130066812345678"},     // mobile with 00 and the country code
        {"0105536092641", "02130105536092641"},     // tax identification number
        {"140000812345678", "0315140000812345678"}, // e-wallet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receiver);
        PrintDocument doc = fixtureDocument(1);
        doc.header.creditTerm = QStringLiteral("30 ว.");
        doc.header.amountDue = Money::fromInt(1070);
        doc.shop.promptPay = QString::fromLatin1(c.receiver);
        doc.shop.rollSetting = QStringLiteral("1"); // the narrow roll: the smallest code
        const QString decoded = PrintedCode::decodedFrom(
            layoutReport(tPos_Slip3().report({doc, PrintVariant::Receipt, {}})));
        EXPECT_TRUE(decoded.startsWith(QStringLiteral("000201010212"))) << decoded.toStdString();
        EXPECT_TRUE(
            decoded.contains(QStringLiteral("0016A000000677010111") + QString::fromLatin1(c.field)))
            << decoded.toStdString();
        EXPECT_TRUE(decoded.contains(QStringLiteral("54071070.00"))) << decoded.toStdString();
    }
}

} // namespace
