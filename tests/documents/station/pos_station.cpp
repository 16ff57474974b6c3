// A till station of its own: `pos_station NAME SALES` rings up SALES cash sales of two lines
// for customer 00001 on the store of the alias "tekvo30" ($TEKVO_ALIASES), each saved, paid
// and finished without printing (the shop's print mode is 2). It prints "saved NUMBER" for
// every sale stored and "told TEXT" for every message other than the save question.
#include "scriptedprompter.h"

#include "shopcore/documents/pos/possale.h"
#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/programstate.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void print(const char* what, const QString& text) {
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::printf("%s %s\n", what, line.toUtf8().constData());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: pos_station NAME SALES\n");
        return 2;
    }
    ProgramState program;
    program.edition = QStringLiteral("Pellun");
    program.loginName = args[1];
    ScriptedPrompter prompter;
    PosSale sale(Alias::resolve(), 1, program, prompter);
    if (!sale.activate()) {
        for (const QString& text : prompter.texts())
            print("told", text);
        return 1;
    }
    // Each process is a station of its own, with its own shift.
    sale.shift().setStation(args[1].right(4));
    prompter.type(QStringLiteral("0"));
    sale.shiftCommand(PosSale::ShiftCommand::Open);
    if (!sale.shift().current()) {
        for (const QString& text : prompter.texts())
            print("told", text);
        return 1;
    }
    prompter.clear();
    const int sales = args[2].toInt();
    for (int i = 0; i < sales; ++i) {
        const QString before = sale.currentNumber();
        sale.setCustomerCodeText(QStringLiteral("00001"));
        sale.enterCustomerCode();
        for (const char* code : {"8850001", "8850004"}) {
            sale.setCodeText(QString::fromLatin1(code));
            sale.enterProductCode();
        }
        prompter.yes();
        sale.save();
        if (sale.step() == PosSale::Step::Payment) {
            sale.setReceivedText(QStringLiteral("1000"));
            sale.enterReceived();
            sale.finish();
        }
        if (sale.currentNumber() != before)
            print("saved", sale.currentNumber());
        if (sale.step() != PosSale::Step::NoSale) {
            print("told", QStringLiteral("sale %1 left open").arg(i + 1));
            break;
        }
    }
    for (const QString& text : prompter.texts())
        if (text != PosText::SaveQuestion)
            print("told", text);
    std::fflush(stdout);
    return 0;
}
