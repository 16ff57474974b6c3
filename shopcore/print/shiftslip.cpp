/*
 * Lays out the X report (shift still open) or the Z report (shift closed) as a single title band
 * on the shop's roll. A local Column wraps RollSlip::Rows, starting 1 mm down, so every row goes
 * down one column. After the heading rows come the sales figures, the returns and the cash the
 * drawer should hold, and, only when a count exists, the count by denomination with its
 * difference. The band's height is taken from where the last row ended, plus 2 mm.
 */
#include "shiftslip.h"

#include "documentform.h"
#include "rollslip.h"

#include "shopcore/print/cellstyle.h"

namespace {

// The slip's rows down the roll: a text across it (centred), or a caption and its amount.
class Column {
public:
    // Rows begin 1 mm below the top of the band.
    Column(ReportBand& band, const RollSlip::Column& column) : m_rows(band, column, 1) {}

    // Texts are centred; bold ones are also one point larger (10 instead of 9).
    void text(const QString& name, const QString& text, bool bold = false) {
        m_rows.text(name, text, ReportFont::sans(bold ? 10 : 9, bold), CentreMiddle);
    }
    void amount(const QString& name, const QString& caption, const QString& value,
                bool bold = false) {
        m_rows.amount(name, caption, value, bold);
    }
    void rule(const QString& name) { m_rows.rule(name); }
    double y() const { return m_rows.y(); }

private:
    RollSlip::Rows m_rows;
};

// An invalid time yields an empty string, so the date is followed only by a space.
QString timeText(const QTime& t) {
    return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QString();
}

} // namespace

Report ShiftSlipReport(const ShiftReport& s, const ShopRecord& shop) {
    const ShiftFigures& f = s.figures;
    Report r;
    // Only a Z report carries its number in the title; an X report has none yet.
    r.title = s.closing ? QStringLiteral("รายงาน Z ") + s.number : QStringLiteral("รายงาน X");
    r.documentNumber = s.number;
    r.paper = PaperSize::slipRoll(shop.rollWidth());
    r.margins = formMargins(shop, false);
    ReportBand band{BandKind::Title, QStringLiteral("shift"), 0};
    Column c(band, RollSlip::columnOf(shop.rollWidth(), shop.printLeft));

    c.text(QStringLiteral("shopName"), shop.name.trimmed(), true);
    c.text(QStringLiteral("title"),
           s.closing ? QStringLiteral("รายงาน Z (ปิดกะ)") : QStringLiteral("รายงาน X (ยังไม่ปิดกะ)"),
           true);
    if (s.closing)
        c.text(QStringLiteral("number"), QStringLiteral("เลขที่ ") + s.number);
    c.text(QStringLiteral("station"), QStringLiteral("เครื่อง ") + s.station);
    c.text(QStringLiteral("opened"),
           QStringLiteral("เปิดกะ ") + s.openDate + QLatin1Char(' ') + timeText(s.openTime));
    c.text(QStringLiteral("made"), (s.closing ? QStringLiteral("ปิดกะ ") : QStringLiteral("พิมพ์ ")) +
                                       s.date + QLatin1Char(' ') + timeText(s.time) +
                                       QStringLiteral(" โดย ") + s.user);
    c.rule(QStringLiteral("rule.head"));

    // Every amount is printed with two decimals.
    const auto amount = [](Money m) { return m.format(2); };
    c.amount(QStringLiteral("saleCount"), QStringLiteral("จำนวนบิลขาย"),
             QString::number(f.saleCount));
    // One row for each payment kind, even when its sales are zero, named "sales." plus the kind's
    // code.
    for (PayKind k : PayKinds::All)
        c.amount(QStringLiteral("sales.%1").arg(PayKinds::code(k)),
                 QStringLiteral("ขาย") + PayKinds::name(k), amount(f.sales(k)));
    c.amount(QStringLiteral("salesTotal"), QStringLiteral("รวมยอดขาย"), amount(f.salesTotal()),
             true);
    c.amount(QStringLiteral("returnCount"), QStringLiteral("จำนวนบิลรับคืน"),
             QString::number(f.returnCount));
    c.amount(QStringLiteral("returnCash"), QStringLiteral("คืนเป็นเงินสด"), amount(f.returnCash));
    c.amount(QStringLiteral("returnOther"), QStringLiteral("คืนทางอื่น"), amount(f.returnOther));
    c.amount(QStringLiteral("discount"), QStringLiteral("ส่วนลด"), amount(f.discount));
    c.amount(QStringLiteral("tax"), QStringLiteral("ภาษีมูลค่าเพิ่ม"), amount(f.tax));
    c.rule(QStringLiteral("rule.sales"));
    c.amount(QStringLiteral("float"), QStringLiteral("เงินทอนตั้งต้น"), amount(f.openingFloat));
    c.amount(QStringLiteral("cashIn"), QStringLiteral("นำเงินเข้า"), amount(f.cashIn));
    c.amount(QStringLiteral("cashOut"), QStringLiteral("จ่ายเงินออก"), amount(f.cashOut));
    c.amount(QStringLiteral("expected"), QStringLiteral("เงินสดที่ควรมี"), amount(f.expectedCash()),
             true);
    if (s.counted) {
        c.rule(QStringLiteral("rule.count"));
        const QList<Money>& values = Denominations::all();
        // Rows are named by denomination index, so a name stays the same whichever denominations
        // were counted.
        for (qsizetype i = 0; i < values.size(); ++i) {
            const int pieces = s.counted->pieces.value(i);
            // QList::value gives 0 past the end, so a count that lists fewer denominations than
            // exist skips the rest, as it skips those counted as none.
            if (pieces == 0)
                continue;
            c.amount(QStringLiteral("count.%1").arg(i),
                     Denominations::caption(values[i]) + QStringLiteral(" x ") +
                         QString::number(pieces),
                     amount(values[i] * pieces));
        }
        c.amount(QStringLiteral("counted"), QStringLiteral("นับได้"), amount(s.counted->total()),
                 true);
        // The difference is printed without its sign; the caption carries the direction. Counted
        // 950.00 against an expected 1000.00 gives -50.00, so the caption for a shortage is chosen
        // and the amount reads 50.00.
        const Money difference = s.counted->total() - f.expectedCash();
        c.amount(QStringLiteral("difference"),
                 difference.isNegative()
                     ? QStringLiteral("เงินขาด")
                     : (difference.isZero() ? QStringLiteral("ผลต่าง") : QStringLiteral("เงินเกิน")),
                 amount(difference.isNegative() ? -difference : difference), true);
    }
    // 2 mm of paper is added below the last row.
    band.height = c.y() + 2;
    r.bands << band;
    return r;
}
