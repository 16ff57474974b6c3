/*
 * Runs the admin tool's import-paradox command on a temporary folder that holds a two-customer
 * table. Each test then checks the exit status, the printed report or error and the customer count
 * in the test store. Every call goes through admin(), which builds a fresh AdminTool writing into
 * two strings and returns them with the status.
 */
#include "paradoxfixture.h"
#include "testdatabase.h"
#include "tools/admin/admintool.h"
#include <paradox.h>

#include "shopcore/foundation/sql.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Result {
    int status = -1;
    QString out;
    QString err;
};

// Both streams are flushed before the copy is returned, so the strings hold everything the tool
// wrote and not only what had left the stream buffers.
Result admin(const QStringList& arguments) {
    Result r;
    QTextStream out(&r.out);
    QTextStream err(&r.err);
    AdminTool tool(out, err);
    r.status = tool.run(arguments);
    out.flush();
    err.flush();
    return r;
}

// Counting rows in customer is how the tests tell whether a command wrote to the store.
qint64 customers(const TestDatabase& store) {
    return scalar(store.db(), QStringLiteral("SELECT COUNT(*) FROM customer"), {}, "test")
        .toLongLong();
}

TEST(ImportCommand, ReadsTheFolderIntoTheAliasStoreAndPrintsTheReport) {
    TestDatabase store; // the test's alias file names it tekvo30
    QTemporaryDir old;
    writeTwoCustomers(old.path());

    // A dry run reads and reports both records but must leave the table empty, so the count stays
    // 0.
    Result r = admin({"import-paradox", old.path(), "--dry-run"});
    EXPECT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("Customer (CUSTOMER.DB รุ่น 7.0): อ่าน 2 บันทึก 2")))
        << r.out.toStdString();
    EXPECT_EQ(customers(store), 0);

    // The same folder imported for real with code page 874 on the command line gives the two rows.
    r = admin({"import-paradox", old.path(), "--codepage", "874"});
    EXPECT_EQ(r.status, AdminTool::Ok) << r.err.toStdString();
    EXPECT_EQ(customers(store), 2);
}

TEST(ImportCommand, RefusesWithOneLineAndAStatus) {
    TestDatabase store;
    QTemporaryDir old;
    writeTwoCustomers(old.path());
    struct Case {
        QStringList arguments;
        int status;
        const char* says;
    };
    // Code page 620 is refused with a message naming 874. A missing folder argument names the
    // command. A folder that does not exist fails with a Thai message. The store is shared by all
    // three cases.
    const QList<Case> cases = {
        {{"import-paradox", old.path(), "--codepage", "620"}, AdminTool::BadArguments, "874"},
        {{"import-paradox"}, AdminTool::BadArguments, "import-paradox"},
        {{"import-paradox", old.filePath("nowhere")}, AdminTool::Failed, "ไม่พบโฟลเดอร์"},
    };
    for (const Case& c : cases) {
        const Result r = admin(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
    }
    // None of the refusals may write a customer.
    EXPECT_EQ(customers(store), 0);
}

} // namespace
