/*
 * Checks RegisterStore, which browses a table through a code column and a name column, ordered
 * either by code or by name. Two fixtures seed records out of order: one holds salespeople with
 * unnamed records and equal names, the other holds Thai customer names. Both are walked with
 * first, next, last and prior, and records are looked up by nearest text, by code ignoring case,
 * or by the beginning of a name. A last test covers updates, inserts that throw StoreError, and
 * removal.
 */
#include "registerfixture.h"

#include "shopcore/foundation/storeerror.h"
#include "shopcore/registers/registerstore.h"

#include <gtest/gtest.h>

namespace {

// Codes of a list of rows in the order given, so whole neighbour lists compare in one expectation.
QStringList codes(const QList<QVariantMap>& rows) {
    QStringList out;
    for (const QVariantMap& r : rows)
        out << r.value(QStringLiteral("SALE_NO")).toString();
    return out;
}

// Code of an optional row, or the marker (none) when nothing was found, so a missing result still
// prints readably in a failure.
QString codeOf(const std::optional<QVariantMap>& r) {
    return r ? r->value(QStringLiteral("SALE_NO")).toString() : QStringLiteral("(none)");
}

// Salespeople with two unnamed records and two of the same name, entered out of order.
struct StoreFixture : ::testing::Test {
    TestDatabase t;
    // The store is given the table, the code column and the name column. It is built before SetUp
    // runs and then reads the rows SetUp puts in.
    RegisterStore store{t.db(), QStringLiteral("Sale"), QStringLiteral("SALE_NO"),
                        QStringLiteral("SALE_NAME")};

    void SetUp() override {
        // S1 and S5 get a null QString as their name, and S2 and S4 share Beta, so both tie rules
        // of the name order are exercised.
        const QList<QPair<QString, QVariant>> people = {
            {QStringLiteral("S4"), QStringLiteral("Beta")},
            {QStringLiteral("S1"), QVariant(QMetaType::fromType<QString>())},
            {QStringLiteral("S3"), QStringLiteral("Alpha")},
            {QStringLiteral("S2"), QStringLiteral("Beta")},
            {QStringLiteral("S5"), QVariant(QMetaType::fromType<QString>())},
            {QStringLiteral("AB1"), QStringLiteral("Gamma")},
        };
        for (const auto& [code, name] : people)
            put(t, QStringLiteral("Sale"),
                {{QStringLiteral("SALE_NO"), code}, {QStringLiteral("SALE_NAME"), name}});
    }

    // Every record visited by next() from the first, and by prior() from the last.
    QStringList forward(RegisterOrder order) const {
        QStringList out;
        for (auto r = store.first(order); r; r = store.next(order, *r))
            out << codeOf(r);
        return out;
    }
    // Walking back with prepend rebuilds the list in forward order, so it compares to the same
    // expected list and shows prior to be the inverse of next.
    QStringList backward(RegisterOrder order) const {
        QStringList out;
        for (auto r = store.last(order); r; r = store.prior(order, *r))
            out.prepend(codeOf(r));
        return out;
    }
};

TEST_F(StoreFixture, EveryRecordHasOnePlaceInEachOrder) {
    // Code order puts AB1 first because A sorts before S.
    const QStringList byCode = {"AB1", "S1", "S2", "S3", "S4", "S5"};
    // Unnamed records first by code, then by name, equal names by code.
    const QStringList byName = {"S1", "S5", "S3", "S2", "S4", "AB1"};
    EXPECT_EQ(forward(RegisterOrder::Code), byCode);
    EXPECT_EQ(backward(RegisterOrder::Code), byCode);
    EXPECT_EQ(forward(RegisterOrder::Name), byName);
    EXPECT_EQ(backward(RegisterOrder::Name), byName);

    const auto s5 = store.find(QStringLiteral("S5"));
    ASSERT_TRUE(s5);
    // following gives up to the count of records after S5 in name order. preceding gives the
    // records before S2, nearest first, and stops at S1 with three, although ten were asked for.
    EXPECT_EQ(codes(store.following(RegisterOrder::Name, *s5, 3)), QStringList({"S3", "S2", "S4"}));
    EXPECT_EQ(codes(store.preceding(RegisterOrder::Name, *store.find("S2"), 10)),
              QStringList({"S3", "S5", "S1"}));
    // next past the last code gives an empty result, which is what ends the forward walk.
    EXPECT_FALSE(store.next(RegisterOrder::Code, *store.find("S5")));
}

TEST_F(StoreFixture, NearestIsTheFirstAtOrAfterTheTextElseTheLast) {
    const struct {
        const char* name;
        RegisterOrder order;
        QString text;
        QString expected;
    } cases[] = {
        {"exact code", RegisterOrder::Code, "S2", "S2"},
        {"between codes", RegisterOrder::Code, "S21", "S3"},
        {"past the last code", RegisterOrder::Code, "Z", "S5"},
        {"empty text: first code", RegisterOrder::Code, "", "AB1"},
        {"first of equal names", RegisterOrder::Name, "Be", "S2"},
        {"past the last name", RegisterOrder::Name, "Zeta", "AB1"},
        {"empty text: first in name order", RegisterOrder::Name, "", "S1"},
    };
    // Each case prints its name on failure. S21 falls after S2 and before S3 in code order, so
    // nearest gives S3. Z is past every code, so the last, S5, is given. An empty text in name
    // order gives S1, because unnamed records come first.
    for (const auto& c : cases)
        EXPECT_EQ(codeOf(store.nearest(c.order, c.text)), c.expected) << c.name;
}

TEST_F(StoreFixture, LocatesCodeIgnoringCaseAndNameByItsBeginning) {
    // Case is ignored, but the whole code must match: ab finds nothing, although AB1 begins with
    // it.
    EXPECT_EQ(codeOf(store.findCodeIgnoringCase(QStringLiteral("ab1"))), "AB1");
    EXPECT_FALSE(store.findCodeIgnoringCase(QStringLiteral("ab")));
    EXPECT_EQ(codeOf(store.findNameStartingWith(QStringLiteral("Al"))), "S3");
    // Bet matches both Beta records, and S2, the first of them by code, is the one returned.
    EXPECT_EQ(codeOf(store.findNameStartingWith(QStringLiteral("Bet"))), "S2");
    EXPECT_FALSE(store.findNameStartingWith(QStringLiteral("Ax")));
}

// Thai names, entered in character-code order, which is not the dictionary's: a leading vowel
// sorts by the consonant after it.
struct ThaiNames : ::testing::Test {
    TestDatabase t;
    RegisterStore store{t.db(), QStringLiteral("Customer"), QStringLiteral("CUST_NO"),
                        QStringLiteral("CUST_NAME")};

    void SetUp() override {
        // Codes C1 to C6 follow the order of entry, so the expected code lists show where each
        // name lands.
        const QList<QPair<QString, QString>> people = {
            {"C1", "กา"}, {"C2", "ขวด"}, {"C3", "ฮา"}, {"C4", "เกม"}, {"C5", "แกง"}, {"C6", "ไก่"},
        };
        for (const auto& [code, name] : people)
            put(t, QStringLiteral("Customer"),
                {{QStringLiteral("CUST_NO"), code}, {QStringLiteral("CUST_NAME"), name}});
    }
    static QString code(const std::optional<QVariantMap>& r) {
        return r ? r->value(QStringLiteral("CUST_NO")).toString() : QStringLiteral("(none)");
    }
};

TEST_F(ThaiNames, BrowseAndSearchInDictionaryOrderOnEveryEngine) {
    // In this expected order the words with a leading vowel, C4 to C6, sit right after C1 by the
    // consonant that follows the vowel, instead of after C3 where their character codes would put
    // them.
    const QStringList dictionary = {"C1", "C4", "C5", "C6", "C2", "C3"};
    QStringList forward, backward;
    for (auto r = store.first(RegisterOrder::Name); r; r = store.next(RegisterOrder::Name, *r))
        forward << code(r);
    // Walking back must give the same order, so prior uses the same comparison as next.
    for (auto r = store.last(RegisterOrder::Name); r; r = store.prior(RegisterOrder::Name, *r))
        backward.prepend(code(r));
    EXPECT_EQ(forward, dictionary);
    EXPECT_EQ(backward, dictionary);

    const struct {
        const char* name;
        QString text;
        QString nearest;
        QString startingWith;
    } cases[] = {
        {"a consonant finds its first word", "ก", "C1", "C1"},
        // A lone leading vowel sorts after every word: nearest gives the last one.
        {"a leading vowel finds the words that begin with it", "เ", "C3", "C4"},
        {"a leading vowel with its consonant", "แก", "C5", "C5"},
        {"a word between others", "ข", "C2", "C2"},
        {"past the last word", "ฮฮ", "C3", "(none)"},
    };
    // Each text is tried with nearest and with findNameStartingWith. Past the last word, nearest
    // still gives the last record, while the prefix search finds none.
    for (const auto& c : cases) {
        EXPECT_EQ(code(store.nearest(RegisterOrder::Name, c.text)), c.nearest) << c.name;
        EXPECT_EQ(code(store.findNameStartingWith(c.text)), c.startingWith) << c.name;
    }
}

TEST_F(StoreFixture, WritesAreCheckedAndReportTheirFailures) {
    // update reports whether a row with the code existed: true for S1, false for the absent S9.
    EXPECT_TRUE(store.update(QStringLiteral("S1"), {{QStringLiteral("SALE_NAME"), "Delta"}}));
    EXPECT_FALSE(store.update(QStringLiteral("S9"), {{QStringLiteral("SALE_NAME"), "Delta"}}));
    // A duplicate code throws StoreError of kind DuplicateKey, and reaching FAIL means the insert
    // went through.
    try {
        store.insert({{QStringLiteral("SALE_NO"), QStringLiteral("S1")}});
        FAIL() << "a duplicate code was written";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.kind(), StoreError::Kind::DuplicateKey);
    }
    // S123456 is also refused with a StoreError, and its kind is not checked.
    EXPECT_THROW(store.insert({{QStringLiteral("SALE_NO"), QStringLiteral("S123456")}}),
                 StoreError);
    // exists after remove confirms that the row is gone.
    store.remove(QStringLiteral("S1"));
    EXPECT_FALSE(store.exists(QStringLiteral("S1")));
}

} // namespace
