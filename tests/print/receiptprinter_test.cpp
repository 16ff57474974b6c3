/*
 * Tests the receipt printing path end to end: the ESC/POS byte builders and status parsing, the
 * station settings file, SlipRaster's rendering of laid-out reports at a head's dot width, and
 * ReceiptPrinter sending jobs over network, serial and device lines to a FakeReceiptPrinter. Most
 * tests lay out a slip with tillSlip, print it, parse what the fake received with EscPosStream,
 * and compare the command kinds and the decoded raster with SlipRaster::render of the same slip.
 * Status tests first set what the fake answers, then check whether the raster was sent and which
 * message came back.
 */
#include "fakereceiptprinter.h"
#include "printfixtures.h"
#include "scopedenv.h"

#include "shopcore/documents/cashdrawer.h"
#include "shopcore/documents/escpos.h"
#include "shopcore/documents/receiptport.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/preview/receiptprinter.h"
#include "shopcore/print/receipttestslip.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/print/sliprasterizer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = EscPosCommand::Kind;
using Line = ReceiptPrinterSettings::Connection;

// A fixed print time makes the test slip render the same way for the printer and for the expected
// image, so the two can be compared dot for dot.
const QDateTime PrintedAt(QDate(2026, 12, 13), QTime(10, 30));

// Sums the colour-table index of every pixel in the rectangle, edges included; on the two-colour
// slips rendered here that counts the dots at index 1.
int blackDots(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixelIndex(x, y);
    return n;
}

// A till slip of the itemised layout with `lines` lines, as the till prints it.
LaidOutReport tillSlip(int lines, const QString& roll = {}) {
    // The fixture's lines are replaced with `lines` generated ones, coded P001, P002 and so on,
    // with quantity i and price 25·i, so every slip's length depends only on the count.
    PrintDocument doc = fixtureDocument(1);
    doc.shop.rollSetting = roll;
    doc.lines.clear();
    for (int i = 1; i <= lines; ++i)
        doc.lines << fixtureLine(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')), i, 25 * i);
    // The tPos_Slip4 layout with the DeliveryOrInvoice variant is the itemised till slip; the
    // result is laid out fully before any printing or rendering.
    return layoutReport(documentLayout(QStringLiteral("tPos_Slip4"))
                            ->report({doc,
                                      PrintVariant::DeliveryOrInvoice,
                                      {Money::fromInt(100000), Money::fromInt(10)}}));
}

// Gives each connection a readable name for SCOPED_TRACE; None leaves the switch and shares the
// final "none".
QString lineName(Line line) {
    switch (line) {
    case Line::Network:
        return QStringLiteral("network");
    case Line::Serial:
        return QStringLiteral("serial");
    case Line::Device:
        return QStringLiteral("device");
    case Line::None:
        break;
    }
    return QStringLiteral("none");
}

} // namespace

// Splitting a raster into bands must neither lose, reorder nor reshape rows: each band keeps the
// row width and stays within EscPos::BandBytes, and joined together the bands give back the input.
TEST(EscPosCommands, RasterComesInBandsThatFitTheBufferAndDecodeToTheSameRows) {
    struct Case {
        const char* name;
        int bytesPerRow;
        int rows;
    };
    for (const Case c : {Case{"80 mm, many bands", 72, 1000}, Case{"58 mm, one short band", 48, 3},
                         Case{"band exactly full", 64, 64}}) {
        SCOPED_TRACE(c.name);
        // The sizes give 72000, 144 and 4096 bytes; the first needs many bands and the second fits
        // in one short band.
        QByteArray rows(qsizetype(c.bytesPerRow) * c.rows, '\0');
        for (qsizetype i = 0; i < rows.size(); ++i)
            rows[i] = char((i * 37) ^ (i >> 5));
        const QList<EscPosCommand> commands =
            EscPosStream::parse(EscPos::raster(rows, c.bytesPerRow));
        QByteArray back;
        for (const EscPosCommand& command : commands) {
            ASSERT_EQ(command.kind, Kind::Raster);
            EXPECT_EQ(command.bytesPerRow, c.bytesPerRow);
            EXPECT_LE(command.data.size(), EscPos::BandBytes);
            back += command.data;
        }
        EXPECT_EQ(back, rows);
    }
}

TEST(EscPosCommands, FeedCutDrawerAndStatusBytes) {
    // Zero feed lines produce no bytes at all, which is why a job with feedLines 0 shows no Feed
    // command.
    EXPECT_EQ(EscPos::feedLines(4), QByteArray("\x1b"
                                               "d"
                                               "\x04"));
    EXPECT_EQ(EscPos::feedLines(0), QByteArray());
    EXPECT_EQ(EscPos::cut(true), QByteArray("\x1dV\x01", 3));
    EXPECT_EQ(EscPos::cut(false), QByteArray("\x1dV\x00", 3));
    // Pin 2 is m = 0, pin 5 m = 1; the times count 2 ms.
    EXPECT_EQ(EscPos::drawerPulse(2, 100), QByteArray("\x1bp\x00\x32\x64", 5));
    EXPECT_EQ(EscPos::drawerPulse(5, 200), QByteArray("\x1bp\x01\x64\xc8", 5));
    EXPECT_EQ(EscPos::statusRequest(4), QByteArray("\x10\x04\x04", 3));
}

// statusOf combines the printer byte, the optional cause byte and the paper byte into a Status,
// and stateMessage gives an empty message only when the printer can print; paper near its end is
// not a stop.
TEST(EscPosCommands, StatusAnswersSayWhatStopsThePrinter) {
    struct Case {
        const char* name;
        char printer;
        std::optional<char> cause;
        char paper;
        const char* message; // part of the message; empty: ready
    };
    const Case cases[] = {
        {"ready", 0x12, std::nullopt, 0x12, ""},
        {"paper near its end still prints", 0x12, std::nullopt, 0x1e, ""},
        {"paper out", 0x1a, 0x32, 0x72, "กระดาษหมด"},
        {"cover open", 0x1a, 0x16, 0x12, "ฝาเครื่องพิมพ์"},
        {"cutter jammed", 0x1a, 0x52, 0x12, "ขัดข้อง"},
        {"offline for no known cause", 0x1a, 0x12, 0x12, "ออฟไลน์"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EscPos::Status s = EscPos::statusOf(c.printer, c.cause, c.paper);
        const QString message = ReceiptPrinter::stateMessage(s);
        if (*c.message)
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.message))) << message.toStdString();
        else
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
    }
    // A default Status, with no answer behind it, still gets a non-empty message of its own.
    EXPECT_TRUE(ReceiptPrinter::stateMessage({}).contains(QStringLiteral("ไม่ตอบ")));
    EXPECT_FALSE(EscPos::isStatusByte('A'));
    EXPECT_TRUE(EscPos::isStatusByte(0x12));
}

// TEKVO_ALIASES points into a temporary directory, and the station file is placed beside it as
// station.ini. With no file, read gives a disabled printer and no problem.
TEST(ReceiptStationFile, KeepsEachSettingAndRefusesWhatCannotBeUsed) {
    QTemporaryDir dir;
    ScopedEnv aliases("TEKVO_ALIASES", dir.filePath(QStringLiteral("aliases.ini")));
    EXPECT_FALSE(ReceiptStation::read().settings.enabled()); // no station file: no printer
    EXPECT_TRUE(ReceiptStation::read().problem.isEmpty());

    ReceiptPrinterSettings s;
    s.connection = Line::Network;
    s.host = QStringLiteral("192.168.1.50");
    s.port = 9100;
    s.dotsPerLine = 384;
    s.feedLines = 6;
    s.cut = ReceiptPrinterSettings::Cut::Full;
    s.drawerOnPrinter = true;
    s.drawerPin = 5;
    s.pulseMs = 120;
    QString error;
    ASSERT_TRUE(ReceiptStation::write(s, &error)) << error.toStdString();
    EXPECT_EQ(ReceiptStation::filePath(), dir.filePath(QStringLiteral("station.ini")));
    EXPECT_EQ(ReceiptStation::read().settings, s);

    struct Case {
        const char* name;
        std::function<void(ReceiptPrinterSettings&)> change;
        const char* problem;
    };
    // Each change makes write fail with an error naming the setting, and the file written before
    // stays as it was; a host of only a space is refused like an empty one.
    const Case refused[] = {
        {"dots not of a head", [](auto& x) { x.dotsPerLine = 500; }, "จุดต่อบรรทัด"},
        {"no host", [](auto& x) { x.host = QStringLiteral(" "); }, "ที่อยู่ IP"},
        {"port out of range", [](auto& x) { x.port = 70000; }, "port"},
        {"drawer pin", [](auto& x) { x.drawerPin = 3; }, "ขาลิ้นชัก"},
        {"pulse too long", [](auto& x) { x.pulseMs = 900; }, "พัลส์"},
        {"feed", [](auto& x) { x.feedLines = -1; }, "ป้อนกระดาษ"},
        {"odd baud",
         [](auto& x) {
             // The odd baud rate is set together with the Serial connection.
             x.connection = Line::Serial;
             x.baudRate = 1234;
         },
         "ความเร็วพอร์ต"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        ReceiptPrinterSettings wrong = s;
        c.change(wrong);
        EXPECT_FALSE(ReceiptStation::write(wrong, &error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.problem))) << error.toStdString();
        EXPECT_EQ(ReceiptStation::read().settings, s); // what was kept stays
    }

    // A file edited by hand with a value that is no number names the file.
    QFile file(ReceiptStation::filePath());
    // A line whose value is not a number is appended, so the file no longer reads; the result is a
    // disabled printer and a problem that names the file.
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("dots=wide\n");
    file.close();
    const ReceiptStation::Read damaged = ReceiptStation::read();
    EXPECT_FALSE(damaged.settings.enabled());
    EXPECT_TRUE(damaged.problem.contains(ReceiptStation::filePath()));
}

// At 576 dots the slip fills the head with 8 dots per millimetre; at 384 dots the same slip is
// scaled down, 384/72 dots per millimetre.
TEST(SlipRaster, TheRollSlipFillsTheHeadAndNarrowerHeadsGetItScaled) {
    const LaidOutReport slip = tillSlip(3);
    const QImage wide = SlipRaster::render(slip, 576);
    EXPECT_EQ(wide.width(), 576);
    // 8 dots a millimetre: the slip as long as it is laid out.
    EXPECT_NEAR(wide.height(), slip.paper.height() * 8, 2);
    EXPECT_GT(blackDots(wide, wide.rect()), 1000);
    const QImage narrow = SlipRaster::render(slip, 384);
    EXPECT_EQ(narrow.width(), 384);
    EXPECT_NEAR(narrow.height(), slip.paper.height() * 384 / 72.0, 2);
    // The 58 mm slip on an 80 mm head keeps its size, centred.
    const QImage small = SlipRaster::render(tillSlip(3, QStringLiteral("1")), 576);
    // The 58 mm roll on a 576 dot head leaves 90 blank dots on each side, so the slip sits in the
    // middle 396 dots.
    EXPECT_EQ(blackDots(small, QRect(0, 0, 90, small.height())), 0);
    EXPECT_EQ(blackDots(small, QRect(486, 0, 90, small.height())), 0);
}

// One text item and one mid-grey picture on an 80 mm roll 40 mm long. The text must come out as
// solid dots, and the picture as a dither whose share of black dots is close to one half.
TEST(SlipRaster, TextIsCutSharpAndPicturesAreDithered) {
    LaidOutReport r;
    r.paper = PaperSize::slipRoll(80);
    r.paper.size.setHeight(40);
    LaidOutPage page;
    PageItem text;
    text.rect = QRectF(4, 2, 72, 8);
    text.text = ReceiptTestSlip::StackedMarks;
    text.font = ReportFont::sans(12);
    page.items << text;
    PageItem picture;
    picture.kind = ElementKind::Picture;
    picture.rect = QRectF(4, 20, 20, 20);
    QImage grey(100, 100, QImage::Format_RGB32);
    grey.fill(QColor(128, 128, 128));
    picture.picture = grey;
    page.items << picture;
    r.pages << page;
    const QImage slip = SlipRaster::render(r, 576);
    // Mid grey comes out as about every second dot black, not a solid block or nothing.
    const QRect shade(8, 168, 140, 140);
    const double share = double(blackDots(slip, shade)) / (shade.width() * shade.height());
    EXPECT_NEAR(share, 0.5, 0.08);
    // This band covers the text's rows and must hold more than a few stray dots.
    EXPECT_GT(blackDots(slip, QRect(0, 16, 576, 64)), 500);
    // Nothing between the text and the picture.
    EXPECT_EQ(blackDots(slip, QRect(0, 100, 576, 50)), 0);
}

// Two Letter pages, each holding one horizontal line, must not print as two full sheets: the slip
// is cropped to what is drawn and scaled to the 576 dot width.
TEST(SlipRaster, APageIsCutToWhatItPrintsAndFittedToTheHead) {
    LaidOutReport r;
    r.paper = PaperSize::letter();
    LaidOutPage page;
    PageItem line;
    line.kind = ElementKind::Line;
    line.rect = QRectF(QPointF(20, 30), QPointF(164, 30));
    line.penWidth = 0.5;
    page.items << line;
    r.pages << page << page;
    const QImage slip = SlipRaster::render(r, 576);
    EXPECT_EQ(slip.width(), 576);
    // Two pages of a line each, not two letter sheets of paper.
    EXPECT_LT(slip.height(), 120);
    // More black dots than one row holds shows the line printed across the head with some
    // thickness.
    EXPECT_GT(blackDots(slip, QRect(0, 0, 576, slip.height())), 576);
}

// The same slip on each of the three lines: every band decodes back to the rendered slip,
// dot for dot, followed by the feed and the cut.
TEST(ReceiptPrinterLines, TheTestSlipArrivesDotForDotWithFeedAndCut) {
    for (const Line line : {Line::Network, Line::Serial, Line::Device}) {
        SCOPED_TRACE(lineName(line).toStdString());
        FakeReceiptPrinter fake(line);
        ASSERT_TRUE(fake.ready());
        // The fake supplies settings that reach it over the given line with a 576 dot head; the
        // feed and partial cut are set so both can be checked in the stream.
        ReceiptPrinterSettings settings = fake.settings(576);
        settings.feedLines = 5;
        settings.cut = ReceiptPrinterSettings::Cut::Partial;
        ReceiptPrinter printer(settings);
        const auto error = printer.printTestSlip(PrintedAt);
        ASSERT_FALSE(error) << error->toStdString();

        const QList<EscPosCommand> commands = fake.commands();
        // Asked before and after (a plain file cannot answer, so it is not asked).
        QList<Kind> expected;
        if (line != Line::Device)
            expected << Kind::StatusRequest << Kind::StatusRequest;
        expected << Kind::Initialize << Kind::Raster << Kind::Feed << Kind::Cut;
        if (line != Line::Device)
            expected << Kind::StatusRequest << Kind::StatusRequest;
        EXPECT_EQ(EscPosStream::kinds(commands), expected);
        // Each status request is 3 bytes and the network and serial lines send four of them, so
        // they receive 12 bytes more than the job itself.
        EXPECT_EQ(qsizetype(fake.received().size()),
                  printer.lastJobBytes() + (line != Line::Device ? 4 * 3 : 0));
        // The feed carries the 5 lines set above, and the Partial cut arrives with value 1.
        for (const EscPosCommand& c : commands) {
            if (c.kind == Kind::Feed) {
                EXPECT_EQ(c.value, 5);
            }
            if (c.kind == Kind::Cut) {
                EXPECT_EQ(c.value, 1);
            }
        }
        // The expected image is rendered from receiptTestSlip with the same settings and print
        // time the printer used.
        const QImage rendered = SlipRaster::render(receiptTestSlip(settings, PrintedAt), 576);
        EXPECT_EQ(EscPosStream::rasterImage(commands), rendered);
    }
}

// A 384 dot head on the device line with feedLines 0, so no Feed command is sent; Cut::None also
// leaves out the Cut command, and Full sends the cut with a final 0 byte.
TEST(ReceiptPrinterLines, FullCutNoCutAndA58mmHead) {
    FakeReceiptPrinter fake(Line::Device);
    ASSERT_TRUE(fake.ready());
    for (const auto cut : {ReceiptPrinterSettings::Cut::Full, ReceiptPrinterSettings::Cut::None}) {
        fake.clear();
        ReceiptPrinterSettings settings = fake.settings(384);
        settings.cut = cut;
        settings.feedLines = 0;
        ASSERT_FALSE(ReceiptPrinter(settings).print(tillSlip(2)));
        const QList<EscPosCommand> commands = fake.commands();
        QList<Kind> expected{Kind::Initialize, Kind::Raster};
        if (cut == ReceiptPrinterSettings::Cut::Full)
            expected << Kind::Cut;
        EXPECT_EQ(EscPosStream::kinds(commands), expected);
        EXPECT_EQ(commands.last().bytes, cut == ReceiptPrinterSettings::Cut::Full
                                             ? QByteArray("\x1dV\x00", 3)
                                             : commands.last().bytes);
        EXPECT_EQ(EscPosStream::rasterImage(commands), SlipRaster::render(tillSlip(2), 384));
    }
}

// A printer that reports paper out or cover open before the slip gets no raster, and the error
// starts with a fixed prefix and names the cause. Once the fake answers ready, the same slip
// prints on the same fake.
TEST(ReceiptPrinterStatus, PaperOutAndCoverOpenStopTheSlipWithAThaiMessage) {
    struct Case {
        const char* name;
        std::function<void(FakeReceiptPrinter&)> state;
        const char* message;
    };
    const Case cases[] = {
        {"paper out", [](FakeReceiptPrinter& f) { f.answerPaperOut(); }, "กระดาษหมด"},
        {"cover open", [](FakeReceiptPrinter& f) { f.answerCoverOpen(); }, "ฝาเครื่องพิมพ์"},
    };
    for (const Line line : {Line::Network, Line::Serial}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(lineName(line).toStdString() + " " + c.name);
            FakeReceiptPrinter fake(line);
            ASSERT_TRUE(fake.ready());
            c.state(fake);
            const auto error = ReceiptPrinter(fake.settings()).print(tillSlip(2));
            ASSERT_TRUE(error);
            EXPECT_TRUE(error->contains(QString::fromUtf8(c.message))) << error->toStdString();
            EXPECT_TRUE(error->startsWith(QStringLiteral("ยังไม่ได้พิมพ์")));
            // Nothing of the slip went out.
            EXPECT_FALSE(EscPosStream::kinds(fake.commands()).contains(Kind::Raster));
            // Paper in, cover shut: the same slip prints.
            fake.answerReady();
            EXPECT_FALSE(ReceiptPrinter(fake.settings()).print(tillSlip(2)));
            EXPECT_TRUE(EscPosStream::kinds(fake.commands()).contains(Kind::Raster));
        }
    }
}

// With no answer the print fails as offline after a single status request, and within five status
// waits of ReceiptPort::StatusMs.
TEST(ReceiptPrinterStatus, APrinterThatNeverAnswersIsOfflineWithoutHanging) {
    for (const Line line : {Line::Network, Line::Serial}) {
        SCOPED_TRACE(lineName(line).toStdString());
        FakeReceiptPrinter fake(line);
        ASSERT_TRUE(fake.ready());
        fake.answerNothing();
        QElapsedTimer clock;
        clock.start();
        const auto error = ReceiptPrinter(fake.settings()).print(tillSlip(2));
        ASSERT_TRUE(error);
        EXPECT_TRUE(error->contains(QStringLiteral("ออฟไลน์"))) << error->toStdString();
        // Bounded by the status wait, not by the printer (a guard against a hang).
        EXPECT_LT(clock.elapsed(), 5 * ReceiptPort::StatusMs);
        EXPECT_EQ(fake.statusRequests(), 1);
    }
}

// A USB printer's device file: asked like the others when it answers, printed to without
// asking when it only listens (a pseudo-terminal stands in for the device).
TEST(ReceiptPrinterStatus, AUsbDeviceIsAskedWhenItAnswersAndTrustedWhenItOnlyListens) {
    // The serial fake's port is used as the device path, so the device line reaches a peer that
    // can answer. With the cover open the slip is refused; when the peer stays silent the slip
    // prints after one status request and with none after it.
    FakeReceiptPrinter fake(Line::Serial);
    ASSERT_TRUE(fake.ready());
    ReceiptPrinterSettings s = fake.settings();
    s.connection = Line::Device;
    s.device = s.serialPort;
    fake.answerCoverOpen();
    auto error = ReceiptPrinter(s).print(tillSlip(1));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("ฝาเครื่องพิมพ์")));
    EXPECT_FALSE(EscPosStream::kinds(fake.commands()).contains(Kind::Raster));

    fake.answerNothing();
    fake.clear();
    error = ReceiptPrinter(s).print(tillSlip(1));
    EXPECT_FALSE(error) << error->toStdString();
    EXPECT_EQ(
        EscPosStream::kinds(fake.commands()),
        (QList<Kind>{Kind::StatusRequest, Kind::Initialize, Kind::Raster, Kind::Feed, Kind::Cut}));
    EXPECT_EQ(EscPosStream::rasterImage(fake.commands()), SlipRaster::render(tillSlip(1), 576));
}

// A silent printer after the slip gives no error; a stop reported after the slip gives an error
// with a prefix that differs from the refusal prefix, while the raster has already been sent.
TEST(ReceiptPrinterStatus, AfterTheSlipOnlyWhatThePrinterSaysIsTold) {
    FakeReceiptPrinter fake(Line::Network);
    ASSERT_TRUE(fake.ready());
    // Ready before; busy printing and silent after: the slip went out, nothing to tell.
    fake.changeAfter(2, 0, 0, 0, true);
    EXPECT_FALSE(ReceiptPrinter(fake.settings()).print(tillSlip(2)));
    EXPECT_EQ(fake.statusRequests(), 3);
    // Ready before; out of paper after: the slip may have been cut short.
    fake.clear();
    fake.answerReady();
    fake.changeAfter(2, 0x1a, 0x32, 0x72);
    const auto error = ReceiptPrinter(fake.settings()).print(tillSlip(2));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->startsWith(QStringLiteral("ใบเสร็จอาจพิมพ์ไม่ครบ")));
    EXPECT_TRUE(error->contains(QStringLiteral("กระดาษหมด")));
    EXPECT_TRUE(EscPosStream::kinds(fake.commands()).contains(Kind::Raster));
}

// A missing device file is reported with its path, and a refused connection on the fake's host
// with host and port.
TEST(ReceiptPrinterStatus, APrinterThatIsNotThereIsToldByItsPlace) {
    ReceiptPrinterSettings s;
    s.connection = Line::Device;
    s.device = QStringLiteral("/nonexistent/usb/lp7");
    auto error = ReceiptPrinter(s).print(tillSlip(1));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("/nonexistent/usb/lp7")));
    EXPECT_TRUE(error->contains(QStringLiteral("ไม่พบอุปกรณ์")));

    // A closed port on this machine refuses at once.
    FakeReceiptPrinter fake(Line::Network);
    s = fake.settings();
    s.port = 1;
    error = ReceiptPrinter(s).print(tillSlip(1));
    ASSERT_TRUE(error);
    EXPECT_TRUE(error->contains(QStringLiteral("127.0.0.1:1")));
}

// The settings are written to a station file for the life of ScopedStation, and the drawer is
// opened through that file. The only command the fake receives is the pulse on pin 5, with 120 ms
// sent as 60.
TEST(ReceiptPrinterDrawer, ThePulseGoesThroughThePrinterOnItsPinForItsLength) {
    FakeReceiptPrinter fake(Line::Network);
    ASSERT_TRUE(fake.ready());
    ReceiptPrinterSettings s = fake.settings();
    s.drawerOnPrinter = true;
    s.drawerPin = 5;
    s.pulseMs = 120;
    {
        ScopedStation station(s);
        ASSERT_TRUE(station.written());
        // The drawer window's way (COM_PORT "0" would say no drawer on a serial port).
        ASSERT_FALSE(OpenDrawerOnce(DrawerPlace::DrawerWindow, QStringLiteral("1"), AliasEntry()));
    }
    const QList<EscPosCommand> commands = fake.commands();
    ASSERT_EQ(commands.size(), 1);
    EXPECT_EQ(commands[0].kind, Kind::DrawerPulse);
    EXPECT_EQ(commands[0].value, 5);
    EXPECT_EQ(commands[0].pulse, 60);
}

// The raster the fake received is saved as a greyscale PNG and read by zbarimg, and the text must
// equal qrText for the settings' target; without zbarimg the test is skipped.
TEST(ReceiptPrinterQr, TheQrOnThePrintedTestSlipReadsBack) {
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_SKIP() << "zbarimg is not installed";
    FakeReceiptPrinter fake(Line::Device);
    ASSERT_TRUE(fake.ready());
    const ReceiptPrinterSettings settings = fake.settings(576);
    ASSERT_FALSE(ReceiptPrinter(settings).printTestSlip(PrintedAt));
    const QImage printed = EscPosStream::rasterImage(fake.commands());
    ASSERT_FALSE(printed.isNull());
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("slip.png"));
    ASSERT_TRUE(printed.convertToFormat(QImage::Format_Grayscale8).save(png));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--quiet"), QStringLiteral("--raw"), png});
    // zbarimg gets up to a minute to finish.
    ASSERT_TRUE(zbar.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(),
              ReceiptTestSlip::qrText(settings.target()));
}
