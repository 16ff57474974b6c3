/*
 * Fills an empty shop database with repeatable random data in a fixed order: products, then
 * customers and suppliers, salespeople, sale and purchase documents with their lines, and repair
 * withdrawal lines, each group in its own transaction. Products, party names and salespeople are
 * kept in memory as they are written, because later documents copy codes, names, units and prices
 * from them, so this order of steps is required. One QRandomGenerator seeded by the caller makes
 * every choice, so the same seed and size give the same store. A failed prepare or exec throws
 * StoreError before that group's commit is reached.
 */
#include "shopdata.h"

#include "shopcore/documents/documenttotals.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"
#include "shopcore/foundation/transaction.h"

#include <QDate>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Product names join one Goods, one Brands and one Sizes entry, so short names come from 24 × 8 ×
// 9 combinations.
const QStringList Goods = {
    QStringLiteral("น้ำดื่ม"),       QStringLiteral("น้ำปลา"),       QStringLiteral("ข้าวหอมมะลิ"),
    QStringLiteral("สบู่เหลว"),     QStringLiteral("ยาสีฟัน"),       QStringLiteral("แชมพู"),
    QStringLiteral("น้ำมันพืช"),     QStringLiteral("ผงซักฟอก"),     QStringLiteral("บะหมี่กึ่งสำเร็จรูป"),
    QStringLiteral("นมกล่อง"),     QStringLiteral("กาแฟสำเร็จรูป"), QStringLiteral("ซอสปรุงรส"),
    QStringLiteral("น้ำตาลทราย"),  QStringLiteral("ไข่ไก่"),        QStringLiteral("ขนมปังแผ่น"),
    QStringLiteral("ปลากระป๋อง"),  QStringLiteral("หลอดไฟ LED"),  QStringLiteral("ถ่านไฟฉาย"),
    QStringLiteral("สายยางรดน้ำ"), QStringLiteral("ตะปูเหล็ก"),     QStringLiteral("สีทาบ้าน"),
    QStringLiteral("ปูนซีเมนต์"),    QStringLiteral("ผ้าขนหนู"),      QStringLiteral("กระดาษทิชชู่")};
const QStringList Brands = {QStringLiteral("ตราช้าง"),    QStringLiteral("ตรานกแก้ว"),
                            QStringLiteral("ตราเสือ"),    QStringLiteral("ตราม้าบิน"),
                            QStringLiteral("ตราดอกบัว"),  QStringLiteral("ตรากุหลาบ"),
                            QStringLiteral("ตราปลาทอง"), QStringLiteral("ตราแมวดำ")};
const QStringList Sizes = {
    QStringLiteral("ขนาดเล็ก"), QStringLiteral("ขนาดกลาง"), QStringLiteral("ขนาดใหญ่"),
    QStringLiteral("แพ็ค 6"),   QStringLiteral("แพ็ค 12"),   QStringLiteral("1 กก."),
    QStringLiteral("5 กก."),   QStringLiteral("500 มล."),  QStringLiteral("1 ลิตร")};
const QStringList Units = {QStringLiteral("ขวด"), QStringLiteral("ถุง"),  QStringLiteral("กล่อง"),
                           QStringLiteral("ชิ้น"),  QStringLiteral("แพ็ค"), QStringLiteral("โหล")};
const QStringList FirstNames = {QStringLiteral("สมชาย"),   QStringLiteral("สมหญิง"),
                                QStringLiteral("วิชัย"),     QStringLiteral("มานี"),
                                QStringLiteral("ประเสริฐ"), QStringLiteral("สุดา"),
                                QStringLiteral("อนุชา"),    QStringLiteral("กัญญา")};
const QStringList LastNames = {QStringLiteral("ใจดี"),   QStringLiteral("รักไทย"),
                               QStringLiteral("ศรีสุข"),  QStringLiteral("มั่งมี"),
                               QStringLiteral("ทองคำ"), QStringLiteral("แก้วใส")};
const QStringList Provinces = {QStringLiteral("กรุงเทพมหานคร"), QStringLiteral("เชียงใหม่"),
                               QStringLiteral("ขอนแก่น"), QStringLiteral("สงขลา"),
                               QStringLiteral("ชลบุรี")};

// Binds values by position, so each list passed to operator() must follow the field order given to
// the constructor; one prepared statement is reused for every row of a table.
class Inserter {
public:
    Inserter(const QSqlDatabase& db, const QString& table, const QStringList& fields) : m_q(db) {
        QStringList marks;
        // One placeholder per field: three fields give VALUES (?,?,?).
        for (qsizetype i = 0; i < fields.size(); ++i)
            marks << QStringLiteral("?");
        // Table and field names are pasted into the SQL text rather than bound, which is why the
        // service1 column sum is passed already quoted.
        if (!m_q.prepare(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table, fields.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))))
            throw StoreError(StoreError::Kind::Engine, QStringLiteral("GenerateShopData"),
                             m_q.lastError().text());
    }
    void operator()(const QVariantList& values) {
        for (qsizetype i = 0; i < values.size(); ++i)
            m_q.bindValue(int(i), values[i]);
        if (!m_q.exec())
            throw StoreError(StoreError::Kind::Engine, QStringLiteral("GenerateShopData"),
                             m_q.lastError().text());
    }

private:
    QSqlQuery m_q;
};

// Uniform choice: bounded(n) yields 0 .. n-1, so the list needs at least one element.
template <typename T> const T& pick(QRandomGenerator& r, const QList<T>& list) {
    return list[r.bounded(int(list.size()))];
}

// Party codes are the 0-based index plus one, padded to five digits: n = 0 gives 00001, n = 41
// gives 00042. Documents draw an index into the name list and turn it into a code here, so code
// and name stay paired.
QString partyCode(int n) {
    return QString::number(n + 1).rightJustified(5, QLatin1Char('0'));
}

// The longest of each kind of name, cut to its field's width.
QString longProductName(QRandomGenerator& r) {
    // The fixed suffix lengthens the name, and left(50) keeps the result to at most 50 characters.
    return (pick(r, Goods) + QLatin1Char(' ') + pick(r, Brands) + QLatin1Char(' ') +
            pick(r, Sizes) + QStringLiteral(" สำหรับงานฉาบผนังภายในและภายนอกอาคาร"))
        .left(50);
}
// Long party names are a fixed company name, a drawn last name and a fixed ending, with no cut.
QString longPartyName(QRandomGenerator& r, bool supplier) {
    return (supplier ? QStringLiteral("บริษัท สยามอุตสาหกรรมการเกษตรและอาหารแปรรูป")
                     : QStringLiteral("ห้างหุ้นส่วนจำกัด เจริญทรัพย์พาณิชย์วัสดุก่อสร้าง")) +
           pick(r, LastNames) + QStringLiteral(" จำกัด (มหาชน)");
}
// Written into cust_add1 by the second statement, only when long names are asked for.
const QString LongAddress =
    QStringLiteral("อาคารสาธรธานี ชั้น 23 เลขที่ 90/45 ถนนสาทรเหนือ แขวงสีลม เขตบางรัก");
// Long salesperson names: a fixed title, first and last name, and a fixed long surname ending.
QString longPersonName(QRandomGenerator& r) {
    return QStringLiteral("นางสาว") + pick(r, FirstNames) + QLatin1Char(' ') + pick(r, LastNames) +
           QStringLiteral("ศรีสุวรรณวัฒนากุล");
}

// A day of the last `years` years up to the end of 2547 (2004).
QString dateUpTo2547(QRandomGenerator& r, int years) {
    // max(1, years) turns zero or negative years into one year; years = 3 starts on 1 January two
    // years before the end year. daysTo + 1 makes the end day itself reachable, since bounded
    // excludes its upper bound.
    const QDate first(2004 - (std::max(1, years) - 1), 1, 1);
    return ThaiDateText(first.addDays(r.bounded(int(first.daysTo(QDate(2004, 12, 31))) + 1)));
}

// In-memory copy of each product row, so document and repair lines copy code, name, unit and price
// without reading the table back.
struct Product {
    QString code;
    QString name;
    QString unit;
    Money price;
};

} // namespace

// 885 followed by the 1-based index padded to ten digits, 13 digits in all: n = 0 gives
// 8850000000001.
QString GeneratedProductCode(int n) {
    return QStringLiteral("885") + QString::number(n + 1).rightJustified(10, QLatin1Char('0'));
}

// Reads TEKVO_BENCH_<name> as a whole number; a missing, non-numeric or negative value gives
// fallback, while 0 is accepted.
qint64 BenchSize(const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 v =
        qEnvironmentVariable((QByteArray("TEKVO_BENCH_") + name).constData()).toLongLong(&ok);
    return ok && v >= 0 ? v : fallback;
}

qint64 GenerateShopData(const QSqlDatabase& db, const ShopSize& size, quint32 seed) {
    QRandomGenerator r(seed);
    QList<Product> products;
    products.reserve(size.products);
    {
        Transaction tx(db);
        Inserter insert(
            db, QStringLiteral("product"),
            {QStringLiteral("pro_no"), QStringLiteral("pro_name"), QStringLiteral("pro_group"),
             QStringLiteral("pro_bprice"), QStringLiteral("pro_sprice"), QStringLiteral("pro_sp2"),
             QStringLiteral("pro_sp3"), QStringLiteral("pro_total"), QStringLiteral("pro_unit"),
             QStringLiteral("pro_rorder"), QStringLiteral("f_vat")});
        // Each product takes its random draws in a fixed order, so changing, adding or removing a
        // draw shifts all later data made from the same seed.
        for (int i = 0; i < size.products; ++i) {
            const QString name = size.longNames
                                     ? longProductName(r)
                                     : pick(r, Goods) + QLatin1Char(' ') + pick(r, Brands) +
                                           QLatin1Char(' ') + pick(r, Sizes);
            const Product p{GeneratedProductCode(i), name, pick(r, Units),
                            Money::fromUnits(r.bounded(5, 5000) * 2500)};
            // Buying price is 80 % of the price, the two further price levels 97 % and 95 %; group
            // 1 .. 29, stock 0 .. 499 and reorder level 5 .. 49.
            insert({p.code, p.name, QString::number(r.bounded(1, 30)), (p.price.toDouble() * 0.8),
                    p.price.toDouble(), p.price.toDouble() * 0.97, p.price.toDouble() * 0.95,
                    double(r.bounded(0, 500)), p.unit, double(r.bounded(5, 50)),
                    QStringLiteral("1")});
            products << p;
        }
        tx.commit();
    }
    // Each document carries its party's name, as the programs copy it from the register.
    QStringList customerNames, supplierNames;
    {
        // One transaction covers both the customer and the supply table.
        Transaction tx(db);
        // Both tables take the same field names; only the count and the naming rule differ.
        for (const auto& [table, count] : {std::pair{QStringLiteral("customer"), size.customers},
                                           std::pair{QStringLiteral("supply"), size.suppliers}}) {
            Inserter insert(db, table,
                            {QStringLiteral("cust_no"), QStringLiteral("cust_name"),
                             QStringLiteral("cust_add1"), QStringLiteral("cust_add4"),
                             QStringLiteral("cust_zip"), QStringLiteral("cust_tel"),
                             QStringLiteral("cust_cre"), QStringLiteral("cust_disc")});
            // Fills columns the INSERT does not carry; it is run only when long names are asked
            // for.
            QSqlQuery particulars(db);
            particulars.prepare(QStringLiteral("UPDATE %1 SET cust_add1 = ?, cust_tel = ?,"
                                               " cust_card = ?, cust_branch = ? WHERE cust_no = ?")
                                    .arg(table));
            const auto particularsOf = [&particulars](const QVariantList& values) {
                for (qsizetype v = 0; v < values.size(); ++v)
                    particulars.bindValue(int(v), values[v]);
                if (!particulars.exec())
                    throw StoreError(StoreError::Kind::Engine, QStringLiteral("GenerateShopData"),
                                     particulars.lastError().text());
            };
            for (int i = 0; i < count; ++i) {
                const bool supplier = table == QLatin1String("supply");
                const QString name = size.longNames ? longPartyName(r, supplier)
                                     : supplier ? QStringLiteral("บริษัท ") + pick(r, LastNames) +
                                                      QStringLiteral("เทรดดิ้ง จำกัด")
                                                : QStringLiteral("คุณ") + pick(r, FirstNames) +
                                                      QLatin1Char(' ') + pick(r, LastNames);
                (table == QLatin1String("supply") ? supplierNames : customerNames) << name;
                // The code comes from partyCode(i), matching position i of the name list just
                // appended; house number 1 .. 998 and 1 .. 98, postcode 10000 .. 95999, phone 02-
                // plus seven digits, a drawn credit term and zero discount.
                insert(
                    {partyCode(i), name,
                     QStringLiteral("%1/%2 ถนนสุขุมวิท").arg(r.bounded(1, 999)).arg(r.bounded(1, 99)),
                     pick(r, Provinces), QString::number(r.bounded(10000, 96000)),
                     QStringLiteral("02-%1").arg(r.bounded(1000000, 9999999)),
                     pick(r, CreditTerms()), 0.0});
                // The tax ID grows by 7919 per party from a fixed base, so each party's is
                // distinct; the branch is i mod 100 padded to five digits, e.g. i = 123 gives
                // 00023.
                if (size.longNames)
                    particularsOf({LongAddress, QStringLiteral("02-123-4567 ต่อ 1234, 081"),
                                   QString::number(3101700000000LL + i * 7919LL),
                                   QString::number(i % 100).rightJustified(5, QLatin1Char('0')),
                                   partyCode(i)});
            }
        }
        tx.commit();
    }
    // Kept so that each sale header can carry a salesperson's code and name.
    QList<std::pair<QString, QString>> salespeople; // code and name
    {
        Transaction tx(db);
        Inserter insert(
            db, QStringLiteral("sale"),
            {QStringLiteral("sale_no"), QStringLiteral("sale_name"), QStringLiteral("sale_com")});
        for (int i = 0; i < size.salespeople; ++i) {
            // Code S with the index padded to two digits: i = 7 gives S07.
            salespeople.append({QStringLiteral("S%1").arg(i, 2, 10, QLatin1Char('0')),
                                size.longNames
                                    ? longPersonName(r)
                                    : pick(r, FirstNames) + QLatin1Char(' ') + pick(r, LastNames)});
            // Commission cycles 1 .. 5 by index: i = 0 gives 1, i = 4 gives 5, i = 5 gives 1
            // again.
            insert({salespeople.last().first, salespeople.last().second, double(1 + i % 5)});
        }
        tx.commit();
    }

    // Counts every movement line written: sale and purchase lines and repair lines.
    qint64 lines = 0;
    auto documents = [&](const QString& headerTable, const QString& lineTable, int count,
                         int firstKind, int stockCode, const QStringList& parties) {
        Transaction tx(db);
        const QStringList headerFields = {
            QStringLiteral("inv_no"),   QStringLiteral("inv_type"),  QStringLiteral("inv_date"),
            QStringLiteral("cust_no"),  QStringLiteral("cust_name"), QStringLiteral("tax_rate"),
            QStringLiteral("total"),    QStringLiteral("tax"),       QStringLiteral("sum_total"),
            QStringLiteral("due_date"), QStringLiteral("fg_bill"),   QStringLiteral("fg_ok"),
            QStringLiteral("cust_cre"), QStringLiteral("discount"),  QStringLiteral("p_bill"),
            QStringLiteral("sale_no"),  QStringLiteral("sale_name")};
        Inserter header(db, headerTable, headerFields);
        Inserter line(db, lineTable,
                      {QStringLiteral("inv_no"), QStringLiteral("pro_no"),
                       QStringLiteral("pro_name"), QStringLiteral("pro_qty"),
                       QStringLiteral("pro_unit"), QStringLiteral("unit_price"),
                       QStringLiteral("earn"), QStringLiteral("discount"), QStringLiteral("price"),
                       QStringLiteral("stk_post")});
        // Indexed by kind - 1, so only kinds 1 .. 4 have a prefix.
        const QStringList prefixes = {QStringLiteral("SALE"), QStringLiteral("VATS"),
                                      QStringLiteral("BUYN"), QStringLiteral("BUYV")};
        for (int d = 0; d < count; ++d) {
            // Each kind numbers its own documents from 1 with d / 2 + 1: with firstKind 1, d = 0
            // gives SALE1000001, d = 1 VATS2000001, d = 2 SALE1000002.
            const int kind = firstKind + (d % 2);
            const QString number = prefixes[kind - 1] + QString::number(kind) +
                                   QString::number(d / 2 + 1).rightJustified(6, QLatin1Char('0'));
            QList<LineAmountResult> amounts;
            for (int l = 0; l < size.linesPerDocument; ++l) {
                const Product& p = products[r.bounded(int(products.size()))];
                // Quantity 1 .. 11.
                const double qty = r.bounded(1, 12);
                const LineAmountResult amount = LineAmount(qty, p.price, 0);
                // A line is open with probability openShare: 1.0 leaves every line open, 0 folds
                // every line.
                const bool open = r.generateDouble() < size.openShare;
                // Fields follow the line Inserter order; earn is 1.0 and discount 0 on every line.
                line({number, p.code, p.name, qty, p.unit, p.price.toDouble(), 1.0, 0.0,
                      amount.price.toDouble(), double(open ? stockCode : 0)});
                amounts << amount;
                ++lines;
            }
            // Sales are rung up at the till, purchases entered as documents: tax is added on
            // top for kinds 2 and 4.
            QList<Money> prices;
            // PosTotals takes only the line prices, EntryTotals the full line results.
            for (const LineAmountResult& a : amounts)
                prices << a.price;
            // Both totals are worked out for every document; kinds 1 and 2 take the till result,
            // kinds 3 and 4 the entered one.
            const PosTotalsResult till = PosTotals(prices, std::nullopt, kind);
            const EntryTotalsResult entered = EntryTotals(amounts, 0, kind);
            const bool sale = kind <= 2;
            const double taxRate = sale ? till.taxRate : TaxRateOf(kind);
            const Money net = sale ? till.net : entered.net;
            const Money tax = sale ? till.tax : entered.tax;
            const Money due = sale ? till.amountDue : entered.amountDue;
            // Due date comes from the document date and a drawn credit term.
            const QString date = dateUpTo2547(r, size.years);
            const QString term = pick(r, CreditTerms());
            const QString dueDate = DueDateForTerm(date, term);
            // max(1, …) keeps the bound above zero; the drawn index feeds both partyCode and
            // parties.value, so the header's code and name match.
            const int partyIndex = r.bounded(int(std::max<qsizetype>(1, parties.size())));
            const QString party = partyCode(partyIndex);
            // Both start as null QString values, so purchases, and sales when there are no
            // salespeople, store a null salesperson.
            QVariant seller(QMetaType(QMetaType::QString)), sellerName = seller;
            if (sale && !salespeople.isEmpty()) {
                const auto& [code, name] = pick(r, salespeople);
                seller = code;
                sellerName = name;
            }
            // fg_ok is 1 only when the term is the first of CreditTerms(). p_bill joins 0, two
            // characters of the due date from position 8, two from position 3, the kind and the
            // party code.
            header({number, QString::number(kind), date, party, parties.value(partyIndex), taxRate,
                    net.toDouble(), tax.toDouble(), due.toDouble(), dueDate, 0,
                    term == CreditTerms().constFirst() ? 1 : 0, term, 0.0,
                    QStringLiteral("0") + dueDate.mid(8, 2) + dueDate.mid(3, 2) +
                        QString::number(kind) + party,
                    seller, sellerName});
        }
        tx.commit();
    };
    // Sales go to invoice/invoice1 as kinds 1 and 2 with stock code 1 on open lines; purchases to
    // order0/order1 as kinds 3 and 4 with code 2, naming suppliers.
    documents(QStringLiteral("invoice"), QStringLiteral("invoice1"), size.saleDocuments, 1, 1,
              customerNames);
    documents(QStringLiteral("order0"), QStringLiteral("order1"), size.purchaseDocuments, 3, 2,
              supplierNames);

    {
        // Repair withdrawal lines, one transaction for all of them.
        Transaction tx(db);
        Inserter line(db, QStringLiteral("service1"),
                      {QStringLiteral("serv_no"), QStringLiteral("qty"), QStringLiteral("spr_no"),
                       QStringLiteral("descrip"), QStringLiteral("u_name"),
                       QStringLiteral("p_peru"), QStringLiteral("disc"), QStringLiteral("\"sum\""),
                       QStringLiteral("stk_post")});
        for (int i = 0; i < size.repairLines; ++i) {
            const Product& p = products[r.bounded(int(products.size()))];
            const bool open = r.generateDouble() < size.openShare;
            // Jobs take three lines each: i = 0 .. 2 give SRV00000001 and i = 3 starts
            // SRV00000002; when repairLines is not a multiple of three, the last job has fewer.
            line({QStringLiteral("SRV") +
                      QString::number(i / 3 + 1).rightJustified(8, QLatin1Char('0')),
                  1.0, p.code, p.name.left(45), p.unit, p.price.toDouble(), 0.0, p.price.toDouble(),
                  double(open ? 1 : 0)});
            ++lines;
        }
        tx.commit();
    }
    return lines;
}
