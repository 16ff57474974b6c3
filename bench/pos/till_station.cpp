// One till of a shop with many, as a process of its own: `till_station NAME GO SECONDS LINES
// PRODUCTS` opens the till on the store of the alias "tekvo30" ($TEKVO_ALIASES) as a station of
// its own (its code the last four characters of NAME) with its shift open, prints "ready",
// waits for the file GO, then rings up sales of LINES generated products (of the first
// PRODUCTS) for the credit customer ZZ001 back to back for SECONDS, each saved at once. It
// prints "saved NUMBER MS" for every sale stored, MS the time from "+" to the till ready for
// the next sale, and "told TEXT" for every message.
#include "shopdata.h"

#include "shopcore/documents/pos/possale.h"
#include "shopcore/foundation/alias.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/prompter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>

namespace {

// Yes to the save question, no float for the shift; every message is printed.
class StationPrompter : public Prompter {
public:
    void information(const QString& text) override { told(text); }
    bool askYesNo(const QString& text) override {
        return text == PosText::SaveQuestion || told(text);
    }
    Answer askYesNoCancel(const QString& text) override {
        return askYesNo(text) ? Answer::Yes : Answer::Cancel;
    }
    std::optional<QString> input(const QString&, const QString& prompt, const QString&) override {
        if (prompt == ShiftText::FloatPrompt)
            return QStringLiteral("0");
        told(prompt);
        return std::nullopt;
    }

private:
    static bool told(const QString& text) {
        std::printf(
            "told %s\n",
            QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8().constData());
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6) {
        std::fprintf(stderr, "usage: till_station NAME GO SECONDS LINES PRODUCTS\n");
        return 2;
    }
    ProgramState program;
    program.edition = QStringLiteral("Pellun");
    program.loginName = args[1];
    StationPrompter prompter;
    PosSale sale(Alias::resolve(), 1, program, prompter);
    if (!sale.activate())
        return 1;
    sale.shift().setStation(args[1].right(4));
    sale.shiftCommand(PosSale::ShiftCommand::Open);
    if (!sale.shift().current())
        return 1;
    const qint64 seconds = args[3].toLongLong();
    const int lines = args[4].toInt();
    const int products = args[5].toInt();
    QRandomGenerator random(quint32(QCoreApplication::applicationPid()));
    std::printf("ready\n");
    std::fflush(stdout);
    while (!QFile::exists(args[2]))
        QThread::msleep(5);

    QElapsedTimer run;
    run.start();
    while (run.elapsed() < seconds * 1000) {
        const QString before = sale.currentNumber();
        sale.setCustomerCodeText(QStringLiteral("ZZ001"));
        sale.enterCustomerCode();
        for (int i = 0; i < lines; ++i) {
            sale.setCodeText(GeneratedProductCode(random.bounded(products)));
            sale.enterProductCode();
        }
        QElapsedTimer save;
        save.start();
        sale.save();
        const double ms = double(save.nsecsElapsed()) / 1e6;
        if (sale.currentNumber() == before || sale.step() != PosSale::Step::NoSale) {
            std::printf("told the sale was not saved\n");
            break;
        }
        std::printf("saved %s %.3f\n", sale.currentNumber().toUtf8().constData(), ms);
    }
    std::fflush(stdout);
    return 0;
}
