// A till slip on the receipt printer: laid out, rendered into the head's one-bit picture and
// encoded as raster bands with the feed and the cut, as each printed sale is.
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/preview/receiptprinter.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/print/sliprasterizer.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// A cash sale of 30 lines with Thai names, paid with change, as the till saved it.
PrintRequest tillSale(int lines) {
    PrintDocument d;
    d.shop.name = QStringLiteral("ร้านค้าปลีกตัวอย่าง");
    d.shop.address1 = QStringLiteral("99/1 ถนนพหลโยธิน");
    d.shop.tel = QStringLiteral("02-555-1234");
    d.header.number = QStringLiteral("SALE1000123");
    d.header.kind = QStringLiteral("1");
    d.header.date = QStringLiteral("13/12/2569");
    d.header.partyCode = QStringLiteral("00001");
    d.header.partyName = QStringLiteral("ลูกค้าเงินสด");
    d.header.creditTerm = QStringLiteral("สด");
    const QStringList names{QStringLiteral("น้ำปลาแท้ ตราปลาหมึก 700 มล."),
                            QStringLiteral("ข้าวหอมมะลิ 5 กก."), QStringLiteral("ไข่ไก่ เบอร์ 2 แผง"),
                            QStringLiteral("ผงซักฟอก สูตรเข้มข้น"),
                            QStringLiteral("นมถั่วเหลือง กล่องเล็ก")};
    for (int i = 0; i < lines; ++i) {
        PrintLine l;
        l.productCode = QStringLiteral("885%1").arg(i, 10, 10, QLatin1Char('0'));
        l.productName = names[i % names.size()];
        l.quantity = 1 + i % 3;
        l.unit = QStringLiteral("ชิ้น");
        l.unitPrice = Money::fromDouble(12.5 + i);
        l.price = l.unitPrice * Money::fromDouble(l.quantity);
        d.lines << l;
    }
    return {d, PrintVariant::DeliveryOrInvoice, {Money::fromInt(5000), Money::fromInt(12)}};
}

void ReceiptRaster80mm(benchmark::State& state) {
    const PrintRequest sale = tillSale(30);
    const auto layout = documentLayout(QStringLiteral("tPos_Slip4"));
    ReceiptPrinterSettings printer;
    printer.dotsPerLine = 576;
    qsizetype bytes = 0;
    int rows = 0;
    for (auto _ : state) {
        const QImage slip = SlipRaster::render(layoutReport(layout->report(sale)), 576);
        const QByteArray job = ReceiptPrinter::job(slip, printer);
        benchmark::DoNotOptimize(job.constData());
        bytes = job.size();
        rows = slip.height();
    }
    state.counters["bytes"] = double(bytes);
    state.counters["rows"] = rows;
}
BENCHMARK(ReceiptRaster80mm)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Text is shaped with the system's fonts, which need the GUI side of Qt (no window).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
