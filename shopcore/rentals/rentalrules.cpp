/*
 * Works out the rental counter's figures and records without touching the store or the screen.
 * ComputeRentalTotals sums the lines through PrintedSum and FiguresOf, so its rounding matches the
 * printed slip, and it adds deposits only after tax. RentedLine builds the record a rent makes,
 * and ReturnedLine later marks the same record as returned on time or late, with a fine from
 * WholeFineRate. RentalSeries and ReturnSeries choose a document number series from the settings,
 * and SeriesPrefixProblem checks that series' prefix against HeadWidth before any number is
 * issued.
 */
#include "rentalrules.h"

#include "shopcore/foundation/documentfigures.h"

#include <QRandomGenerator>

RentalTotals ComputeRentalTotals(const QList<RentalLine>& lines, const QString& line9,
                                 double vatPercent) {
    RentalTotals t;
    // Only the exact text "0" counts, so " 0" or an empty setting goes to FiguresOf as not adding
    // VAT.
    const bool vatAdded = line9 == QLatin1String("0");
    QList<Money> amounts;
    for (const RentalLine& line : lines) {
        amounts << line.sumPrice();
        // Deposits never enter the amounts passed to FiguresOf, so they carry no VAT and reach
        // only the grand total.
        t.deposits += line.earn;
        t.copies += line.qty;
    }
    // To the satang, as the slip prints them, so that its figures add up.
    const DocumentFigures f = FiguresOf(PrintedSum(amounts), {}, vatPercent, vatAdded);
    t.amount = f.sum;
    t.vat = f.tax;
    // The total from FiguresOf plus deposits; e.g. a total of 107.00 with 50.00 deposits gives a
    // grand of 157.00.
    t.grand = f.total + t.deposits;
    return t;
}

Money VatInside(Money amount, double vatPercent) {
    const Money rate = Money::fromDouble(vatPercent);
    // Takes the tax out of a gross figure as amount × rate / (rate + 100); e.g. 107 at 7 % gives
    // 107 × 7 / 107 = 7.
    return (amount * rate) / (rate + Money::fromInt(100));
}

QString RentalAmountText(Money value) {
    // Compares the value as shown at two decimals, so an amount that only shows as zero there
    // prints "0" instead of a formatted figure.
    return value.shown(2).isZero() ? QStringLiteral("0") : value.format(2);
}

QString RentalMoneyText(Money value) {
    return value.format(2);
}

Money WholeFineRate(double fine) {
    return Money::fromDouble(fine).rounded(0);
}

RentalLine ReturnedLine(RentalLine line, const QDate& today, const QString& returnNumber,
                        double fine) {
    line.rBill = returnNumber;
    line.dReturn = today;
    line.stkPost = 0;
    line.stkRet = 2;
    // Zero or more means the due day is today or later, which counts as on time.
    const qint64 daysLeft = today.daysTo(line.dLimit);
    if (daysLeft >= 0) {
        line.fEnd = QStringLiteral("2");
        return line;
    }
    // Positive here, because dReturn was just set to today; e.g. due on the 1st and returned on
    // the 4th gives 3.
    const qint64 late = line.dLimit.daysTo(line.dReturn);
    line.fineC = double(late);
    // The rate is rounded before it is multiplied and qty plays no part; e.g. a rate of 10.5
    // becomes 10, and 3 days make 30.
    line.fineBath = WholeFineRate(fine) * late;
    line.fEnd = QStringLiteral("3");
    return line;
}

RentalLine RentedLine(const RentalItem& item, const QString& customer, int copies,
                      const QDate& today, int periodDays, const QString& rentNumber) {
    RentalLine l;
    l.vCode = item.code;
    l.vName = item.name;
    l.qty = copies;
    l.dBorrow = today;
    // The due day is the rental day plus the period; e.g. a 3-day rent on the 10th is due on the
    // 13th.
    l.dLimit = today.addDays(periodDays);
    // The deposit grows with the copies, while price keeps the item's rent price.
    l.earn = item.deposit * copies;
    l.price = item.rentPrice;
    l.vBill = rentNumber;
    l.mCode = customer;
    l.vMedia = QStringLiteral("5");
    l.stkPost = 1;
    l.fEnd = QStringLiteral("0");
    l.fOk = QStringLiteral("1");
    return l;
}

QString TemporaryRentalNumber() {
    return QStringLiteral("TEMP") + QString::number(QRandomGenerator::global()->bounded(999999));
}

QueueSeries RentalSeries(const RentalSettings& settings) {
    // Uses the same exact "0" test as ComputeRentalTotals, so the series always agrees with how
    // the totals were taxed.
    const bool vat = settings.line9 == QLatin1String("0");
    return {
        settings.prefix1 + (vat ? QLatin1Char('2') : QLatin1Char('1')), QStringLiteral("v_rent"),
        vat ? QStringLiteral("QUE_REN_V") : QStringLiteral("QUE_REN_N"), QStringLiteral("V_BILL")};
}

QueueSeries ReturnSeries(const RentalSettings& settings) {
    return {settings.prefix2 + QLatin1Char('2'), QStringLiteral("v_rent"),
            QStringLiteral("QUE_RET_V"), QStringLiteral("R_BILL")};
}

QString SeriesPrefixProblem(const QueueSeries& series) {
    // A shorter prefix gives numbers that no later look-up of the series finds, so every
    // finish would ask for the first number again and could repeat a number.
    if (series.head.size() == HeadWidth)
        return {};
    // The prefix shown leaves out the last character of head, which is the digit the series
    // appended to the PREFIX setting; e.g. a head of "AB2" is reported as "AB".
    return QStringLiteral("หมวดเลขที่ \"%1\" ต้องมี 4 หลัก จึงจะออกเลขที่ใบสำคัญได้ ... "
                          "แก้ไขที่ ข้อมูลอ้างอิง > ระบบการทำงาน")
        .arg(series.head.left(series.head.size() - 1));
}
