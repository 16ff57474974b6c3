// The window of the scales' code layouts, with keys on its grid.
#include "scriptedprompter.h"
#include "shopcore/documents/scalecodestore.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/registers/screens/scalecodeswindow.h"
#include "testdatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ScaleCodesWindowTest : public ::testing::Test {
protected:
    // Fills the window context with the test database's alias, the prompter and the program state.
    // The fixture owns all three, so they outlive the window made in the test.
    void SetUp() override {
        context.alias = t.alias();
        context.prompter = &prompter;
        context.state = &state;
    }
    // F2 on the cell, the text, Enter.
    static void typeInto(QTableWidget* grid, int row, int column, const QString& text) {
        grid->setFocus();
        grid->setCurrentCell(row, column);
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        // An editor must have taken focus from the grid, or the keys would go to the grid itself.
        // The ASSERT only returns from this helper.
        ASSERT_NE(editor, grid);
        // Ctrl+A selects the cell's old text so the new text replaces it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the delegate takes the text on a queued call
    }

    TestDatabase t;
    ProgramState state;
    ScriptedPrompter prompter;
    WindowContext context;
};

TEST_F(ScaleCodesWindowTest, LayoutsAreAddedCheckedAndStored) {
    ScaleCodesWindow w(context);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // A new database holds no layouts, so the grid is empty and remove is off.
    EXPECT_EQ(w.grid()->rowCount(), 0);
    EXPECT_FALSE(w.removeButton()->isEnabled());

    // Each Add appends a layout with the next prefix, 20 and then 21, with 5 in column 2.
    QTest::mouseClick(w.addButton(), Qt::LeftButton);
    QTest::mouseClick(w.addButton(), Qt::LeftButton);
    ASSERT_EQ(w.grid()->rowCount(), 2);
    EXPECT_EQ(w.grid()->item(0, 0)->text(), QStringLiteral("20"));
    EXPECT_EQ(w.grid()->item(1, 0)->text(), QStringLiteral("21"));
    EXPECT_EQ(w.grid()->item(0, 2)->text(), QStringLiteral("5")) << "digits left for the price";
    w.grid()->setCurrentCell(0, 0);
    // With the first row current, the label shows a sample code built from that row's layout.
    EXPECT_EQ(w.exampleLabel()->text(), QStringLiteral("ตัวอย่างรหัส : 2000001000014"));

    // The second sells by weight in grams: three decimals.
    auto* kind = qobject_cast<QComboBox*>(w.grid()->cellWidget(1, 3));
    ASSERT_TRUE(kind);
    // Index 1 of the value combo is taken as weight. Six decimals are then refused for row 2 with
    // DecimalsFault, and the store stays empty.
    kind->setCurrentIndex(1);
    typeInto(w.grid(), 1, 4, QStringLiteral("6"));
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    EXPECT_EQ(prompter.last(), QStringLiteral("แถวที่ 2 : ") + ScaleText::DecimalsFault);
    EXPECT_TRUE(ScaleCodeStore::read(t.db()).isEmpty()) << "nothing stored on a refusal";

    typeInto(w.grid(), 1, 4, QStringLiteral("3"));
    // Row 2's prefix 2 is how the first row's 20 begins, so save refuses it with PrefixShadowed.
    typeInto(w.grid(), 1, 0, QStringLiteral("2"));
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    EXPECT_EQ(prompter.last(), QStringLiteral("แถวที่ 2 : ") + ScaleText::PrefixShadowed);

    typeInto(w.grid(), 1, 0, QStringLiteral("22"));
    // Changing the prefix to 22 leaves 5 in column 2.
    EXPECT_EQ(w.grid()->item(1, 2)->text(), QStringLiteral("5"));
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    // Both layouts are stored in grid order, the second as weight with 3 decimals.
    const QList<ScaleLayout> stored = ScaleCodeStore::read(t.db());
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].prefix, QStringLiteral("20"));
    EXPECT_EQ(stored[0].value, ScaleLayout::Value::Price);
    EXPECT_EQ(stored[1].prefix, QStringLiteral("22"));
    EXPECT_EQ(stored[1].value, ScaleLayout::Value::Weight);
    EXPECT_EQ(stored[1].decimals, 3);

    w.grid()->setCurrentCell(0, 0);
    // Removing a row changes only the grid, and the store drops the 20 layout once save is
    // clicked.
    QTest::mouseClick(w.removeButton(), Qt::LeftButton);
    QTest::mouseClick(w.saveButton(), Qt::LeftButton);
    ASSERT_EQ(ScaleCodeStore::read(t.db()).size(), 1);
    EXPECT_EQ(ScaleCodeStore::read(t.db()).first().prefix, QStringLiteral("22"));
}

} // namespace
