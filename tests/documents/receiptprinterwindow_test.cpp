// The station's receipt printer window: its rules without widgets, then keys on the window
// against a fake printer on this machine.
#include "fakereceiptprinter.h"
#include "scriptedprompter.h"

#include "shopcore/documents/receiptprintersetup.h"
#include "shopcore/documents/screens/receiptprinterwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using C = ReceiptPrinterSettings::Connection;

// The station file beside an alias file in a folder of the test's own, never beside the one an
// earlier test or the user left in TEKVO_ALIASES; gone with the test.
struct StationFileGone {
    // The old TEKVO_ALIASES value is read before the variable is pointed into the temporary
    // folder, so the destructor can restore exactly what was there before, including the case
    // where the variable was unset.
    StationFileGone() : before(qgetenv("TEKVO_ALIASES")) {
        qputenv("TEKVO_ALIASES", dir.filePath(QStringLiteral("aliases.ini")).toUtf8());
    }
    // The station file is removed while TEKVO_ALIASES still points at the temporary folder, so
    // ReceiptStation::filePath() names this test's file. Restoring the variable first would make
    // the removal hit the file beside the user's own alias file.
    ~StationFileGone() {
        QFile::remove(ReceiptStation::filePath());
        // qgetenv gives a null QByteArray for a variable that was not set, so null here means the
        // test must unset it again rather than set it to an empty value.
        if (before.isNull())
            qunsetenv("TEKVO_ALIASES");
        else
            qputenv("TEKVO_ALIASES", before);
    }
    // Declared before `before`, so the folder exists when the constructor body builds the alias
    // path, and it is deleted only after the destructor body has run.
    QTemporaryDir dir;
    QByteArray before;
};

// A setup that cannot reach a printer is refused twice: once with no connection, once with a
// network connection and no host. Each refusal comes with a prompt, and neither the print function
// nor the station file is touched. Only once a host is given does a test print go out and a save
// write the file.
TEST(ReceiptPrinterSetupRules, NothingIsPrintedOrSavedThatCannotBeUsed) {
    StationFileGone gone;
    ScriptedPrompter prompter;
    int printed = 0;
    // The lambda stands in for the printer and counts its calls. An empty optional means the slip
    // printed, while a string (as in the failing setup further down) is the printer's error
    // message.
    ReceiptPrinterSetup setup(prompter, [&](const ReceiptPrinterSettings&) {
        ++printed;
        return std::optional<QString>();
    });
    // No station file exists in the fresh folder, so loading leaves settings that are not enabled.
    setup.load();
    EXPECT_FALSE(setup.settings().enabled());
    EXPECT_FALSE(setup.testPrint());
    EXPECT_EQ(prompter.last(), QStringLiteral("เลือกการเชื่อมต่อเครื่องพิมพ์ใบเสร็จก่อน"));

    // settings() hands back the setup's own settings, so these assignments change what testPrint
    // and save check.
    setup.settings().connection = C::Network; // no host yet
    EXPECT_FALSE(setup.testPrint());
    EXPECT_FALSE(setup.save());
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("ที่อยู่ IP")));
    // A count still at zero shows both refusals happen before the print function is reached.
    EXPECT_EQ(printed, 0);
    EXPECT_FALSE(QFile::exists(ReceiptStation::filePath()));

    setup.settings().host = QStringLiteral("10.0.0.9");
    EXPECT_TRUE(setup.testPrint());
    EXPECT_EQ(printed, 1);
    // A successful test print uses the edited settings but stores nothing, so the setup stays
    // dirty until save.
    EXPECT_TRUE(setup.dirty()); // tried, not yet kept
    EXPECT_TRUE(setup.save());
    EXPECT_FALSE(setup.dirty());
    // Reading the file back must give the same settings, host included, as the setup holds.
    EXPECT_EQ(ReceiptStation::read().settings, setup.settings());

    // A failed test print tells the printer's own message.
    ReceiptPrinterSetup failing(prompter, [](const ReceiptPrinterSettings&) {
        // The printer's own error text is what the prompter must show, unchanged.
        return std::optional<QString>(QStringLiteral("เครื่องพิมพ์ใบเสร็จกระดาษหมด"));
    });
    // This load reads the file saved just above, so the setup has a usable network printer. Its
    // test print therefore reaches the failing print function rather than being refused for
    // settings.
    failing.load();
    EXPECT_FALSE(failing.testPrint());
    EXPECT_EQ(prompter.last(), QStringLiteral("เครื่องพิมพ์ใบเสร็จกระดาษหมด"));
}

// A connection value the file reader does not accept must be reported, naming both the file and
// the value, and must leave the printer disabled.
TEST(ReceiptPrinterSetupRules, ADamagedStationFileIsToldAndNothingPrintsFromIt) {
    StationFileGone gone;
    QFile file(ReceiptStation::filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[receipt_printer]\nconnection=bluetooth\n");
    file.close();
    ScriptedPrompter prompter;
    // No print function is given; nothing in this test asks for a print.
    ReceiptPrinterSetup setup(prompter, {});
    setup.load();
    EXPECT_TRUE(prompter.last().contains(ReceiptStation::filePath()));
    EXPECT_TRUE(prompter.last().contains(QStringLiteral("bluetooth")));
    EXPECT_FALSE(setup.settings().enabled());
}

// The seconds scale with dots per line and inversely with baud. 384 dots is two thirds of 576, so
// it gives 40 against 60. 115200 baud is twelve times 9600, so 60 becomes 5. Network and device
// connections get no note at all.
TEST(ReceiptPrinterSetupRules, ASerialLineIsToldHowLongASlipTakes) {
    struct Case {
        const char* name;
        C connection;
        int baud;
        int dots;
        // An empty string is tested by its first character being the terminator.
        const char* seconds; // empty: no note
    };
    const Case cases[] = {
        {"80 mm at 9600", C::Serial, 9600, 576, "60"},
        {"58 mm at 9600", C::Serial, 9600, 384, "40"},
        {"80 mm at 115200", C::Serial, 115200, 576, "5"},
        {"network", C::Network, 9600, 576, ""},
        {"usb", C::Device, 9600, 576, ""},
    };
    ScriptedPrompter prompter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh setup per case, so the connection, baud and width of one row never carry into
        // the next.
        ReceiptPrinterSetup setup(prompter, {});
        setup.settings().connection = c.connection;
        setup.settings().baudRate = c.baud;
        setup.settings().dotsPerLine = c.dots;
        const QString note = setup.speedNote();
        if (!*c.seconds) {
            EXPECT_TRUE(note.isEmpty());
            continue;
        }
        EXPECT_TRUE(note.contains(QStringLiteral("%1 baud").arg(c.baud))) << note.toStdString();
        EXPECT_TRUE(
            note.contains(QStringLiteral("ประมาณ %1 วินาที").arg(QString::fromLatin1(c.seconds))))
            << note.toStdString();
    }
}

TEST(ReceiptPrinterWindowGui, KeysSetANetworkPrinterTheTestSlipPrintsAndTheSettingsAreKept) {
    StationFileGone gone;
    FakeReceiptPrinter printer(C::Network);
    ASSERT_TRUE(printer.ready());
    ScriptedPrompter prompter;
    std::unique_ptr<ReceiptPrinterWindow> w(createReceiptPrinterWindow(prompter));
    w->show();
    w->activateWindow();
    // The focus changes and key clicks below assume the window is the active one, so the test
    // waits for that before anything else.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    // With no connection chosen, the test button and the host field start disabled.
    EXPECT_FALSE(w->testButton()->isEnabled()); // no printer yet
    EXPECT_FALSE(w->hostEdit()->isEnabled());

    w->connectionBox()->setFocus();
    // Three Down presses from the first entry land on the network entry. The single Up press
    // further down then lands on the serial entry, so the order of entries in the box matters to
    // both steps.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(w->connectionBox(), Qt::Key_Down);
    EXPECT_EQ(w->connectionBox()->currentText(), QStringLiteral("เครือข่าย (LAN)"));
    EXPECT_TRUE(w->hostEdit()->isEnabled());
    EXPECT_FALSE(w->serialEdit()->isEnabled());
    // A network connection shows no speed note.
    EXPECT_FALSE(w->speedNote()->isVisible());
    QTest::keyClicks(w->hostEdit(), QStringLiteral("127.0.0.1"));
    // Ctrl+A selects the spin box's text, so the typed port replaces the shown value instead of
    // being appended to it.
    QTest::keyClick(w->portSpin(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->portSpin(), QString::number(printer.settings().port));
    // One step up from the shown value gives the 5 feed lines checked after the save.
    QTest::keyClick(w->feedSpin(), Qt::Key_Up); // 5 lines
    w->drawerCheck()->setFocus();
    // Space toggles the check box, and ticking it is what enables the pin box.
    QTest::keyClick(w->drawerCheck(), Qt::Key_Space);
    EXPECT_TRUE(w->pinBox()->isEnabled());
    // One step down gives the pin that is kept as 5 and shown again in the reopened window.
    QTest::keyClick(w->pinBox(), Qt::Key_Down); // pin 5

    QTest::keyClick(w->testButton(), Qt::Key_Space);
    EXPECT_EQ(prompter.last(),
              QStringLiteral("ส่งใบทดสอบไปที่เครื่องพิมพ์ 127.0.0.1:%1 แล้ว").arg(printer.settings().port));
    // The fake printer records the ESC/POS commands it received. The slip must hold a raster image
    // 576 dots wide, and every feed command must carry the 5 lines set above.
    const QList<EscPosCommand> commands = printer.commands();
    EXPECT_TRUE(EscPosStream::kinds(commands).contains(EscPosCommand::Kind::Raster));
    EXPECT_EQ(EscPosStream::rasterImage(commands).width(), 576);
    for (const EscPosCommand& c : commands)
        if (c.kind == EscPosCommand::Kind::Feed) {
            EXPECT_EQ(c.value, 5);
        }

    // Only this save writes the station file; everything before it lived in the window alone.
    QTest::keyClick(w->saveButton(), Qt::Key_Space);
    const ReceiptPrinterSettings kept = ReceiptStation::read().settings;
    EXPECT_EQ(kept.connection, C::Network);
    EXPECT_EQ(kept.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(kept.port, printer.settings().port);
    EXPECT_EQ(kept.feedLines, 5);
    EXPECT_TRUE(kept.drawerOnPrinter);
    EXPECT_EQ(kept.drawerPin, 5);

    // A serial line at 9600 baud is told what a slip costs in time.
    QTest::keyClick(w->connectionBox(), Qt::Key_Up);
    // Home picks the first baud rate, 9600. With 576 dots that is the 60-second case of the rules
    // table, so the note appears.
    QTest::keyClick(w->baudBox(), Qt::Key_Home);
    EXPECT_EQ(w->baudBox()->currentText(), QStringLiteral("9600"));
    EXPECT_TRUE(w->speedNote()->isVisible());
    EXPECT_TRUE(w->speedNote()->text().contains(QStringLiteral("ประมาณ 60 วินาที")));

    // Closing with the serial line chosen but not saved asks; Cancel stays, No gives it up.
    prompter.cancel();
    // The scripted Cancel makes close return false and keep the window open.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(prompter.last(), ReceiptPrinterSetup::SaveBeforeClosing);
    prompter.no();
    // No closes the window without saving, so the file still holds the network connection saved
    // earlier.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(ReceiptStation::read().settings.connection, C::Network);

    // A window opened later shows what was kept.
    std::unique_ptr<ReceiptPrinterWindow> again(createReceiptPrinterWindow(prompter));
    EXPECT_EQ(again->hostEdit()->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(again->pinBox()->currentText(), QStringLiteral("ขา 5"));
}

} // namespace
