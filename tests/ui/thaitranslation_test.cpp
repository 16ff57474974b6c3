// Qt's own dialogs speak Thai once the program has installed its translation.
#include "shopcore/ui/thaitranslation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(ThaiTranslation, MessageBoxButtonsReadThai) {
    InstallThaiTranslation(*QCoreApplication::instance());
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("ใช่"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("ไม่ใช่"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("ยกเลิก"));
    QDialogButtonBox buttons(QDialogButtonBox::Ok);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Ok)->text(), QStringLiteral("ตกลง"));
}
