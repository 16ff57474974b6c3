// The programs show their own icons, not the toolkit's.
#include "shopcore/ui/programicon.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

TEST(ProgramIcon, EachProgramHasItsOwnIconInEverySize) {
    const struct {
        const char* program;
        QRgb colour; // of the square around the sign
    } programs[] = {{"mervand30", qRgb(0x1f, 0x8a, 0x4c)},
                    {"lendaro30", qRgb(0x24, 0x5f, 0xa8)},
                    {"mendaro30", qRgb(0xc8, 0x61, 0x1a)}};
    for (const auto& p : programs) {
        SCOPED_TRACE(p.program);
        const QIcon icon = ProgramIcon::of(QString::fromLatin1(p.program));
        ASSERT_FALSE(icon.isNull());
        for (const int size : {16, 32, 48, 64, 128, 256})
            EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        const QImage image = icon.pixmap(QSize(256, 256)).toImage();
        // This point is near the bottom middle of the 256 image, inside the square; the mask drops
        // alpha so only the RGB is compared.
        EXPECT_EQ(image.pixel(128, 236) & 0xffffff, p.colour & 0xffffff);
        EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0) << "rounded corners";
    }
    // A name with no icon gives a null icon.
    EXPECT_TRUE(ProgramIcon::of(QStringLiteral("nosuch")).isNull());
}

TEST(ProgramIcon, InstalledIconIsEveryWindowsIcon) {
    // Installing needs a QApplication, not just a core application; the test stops otherwise.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    ProgramIcon::install(*app, QStringLiteral("mervand30"));
    QWidget window;
    // A new widget without an icon of its own shows the installed one, compared here as 48 by 48
    // images.
    EXPECT_EQ(window.windowIcon().pixmap(QSize(48, 48)).toImage(),
              ProgramIcon::of(QStringLiteral("mervand30")).pixmap(QSize(48, 48)).toImage());
}
