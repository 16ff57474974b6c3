/*
 * Holds the form values for setting up a shop's first day and writes them in one save. A
 * FirstDayDesign gives, per program, the table of prefixes, an optional tax-system field and the
 * document series to number. The constructor seeds a default for every field, set changes only
 * seeded fields, and problemOf checks one of three pages. save checks all three pages again,
 * builds a FirstDayStore::SetUp and passes it to FirstDayStore::save, showing any problem or
 * StoreError through the prompter. needed says whether the setup should run at all.
 */
#include "firstdaysetup.h"
#include "firstdaystore.h"
#include "shopsettingsstore.h"

#include "shopcore/documents/documentnumbering.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/promptpay.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/taxinvoicerules.h"
#include "shopcore/foundation/usermessage.h"

#include <QRegularExpression>

namespace {

// The seeded starting number. It has six digits so that it passes the page 1 check unchanged.
const QString FirstOne = QStringLiteral("000001");

// Keyed by the series' index in the design, not by its kind digit, so the third series (index 2)
// uses "FIRST_2".
QString firstField(int series) {
    return QStringLiteral("FIRST_%1").arg(series);
}

} // namespace

FirstDayDesign FirstDayDesign::retail() {
    FirstDayDesign d;
    d.programName = QStringLiteral("Mervand");
    d.prefixTable = QStringLiteral("Kelmsys");
    // Series without a prefix field of their own keep their given prefix. The last two instead
    // take the prefix typed for PREFIX2 or PREFIX1, so credit/debit notes and returns share the
    // head of the matching sale.
    d.series = {
        {QStringLiteral("ขายโดยใบส่งของ"),
         QStringLiteral("PREFIX1"),
         QStringLiteral("SALE"),
         {QStringLiteral("1")}},
        {QStringLiteral("ขายโดยใบกำกับภาษี"),
         QStringLiteral("PREFIX2"),
         QStringLiteral("SALE"),
         {QStringLiteral("2")}},
        {QStringLiteral("ซื้อโดยใบส่งของ"),
         QStringLiteral("PREFIX3"),
         QStringLiteral("PURC"),
         {QStringLiteral("3")}},
        {QStringLiteral("ซื้อโดยใบกำกับภาษี"),
         QStringLiteral("PREFIX4"),
         QStringLiteral("PURC"),
         {QStringLiteral("4")}},
        {QStringLiteral("ใบสั่งซื้อ"), QString(), QStringLiteral("TORD"), {QStringLiteral("5")}},
        {QStringLiteral("ใบเสนอราคา"), QString(), QStringLiteral("TQUO"), {QStringLiteral("6")}},
        // The first return or debit note is made with a customer waiting: set up now too.
        {QStringLiteral("ใบลดหนี้ / ใบเพิ่มหนี้"),
         QString(),
         QString(),
         {QStringLiteral("7"), QStringLiteral("8")},
         QStringLiteral("PREFIX2")},
        {QStringLiteral("ใบรับคืนสินค้า (ใบส่งของ)"),
         QString(),
         QString(),
         {QStringLiteral("9")},
         QStringLiteral("PREFIX1")}};
    return d;
}

FirstDayDesign FirstDayDesign::rental() {
    FirstDayDesign d;
    d.programName = QStringLiteral("Lendaro");
    d.prefixTable = QStringLiteral("v_rent_sys");
    // In save this field gets underVat or flatRate, depending on VAT_REG.
    d.taxSystemField = QStringLiteral("LINE9");
    // Without a grade the walk-in customer's quota is nothing and the first rent is refused.
    d.walkInGrade = QStringLiteral("A");
    d.underVat = QStringLiteral("0");
    d.flatRate = QStringLiteral("1");
    // A rental is numbered under the tax system of the settings: both heads are set up.
    d.series = {{QStringLiteral("ใบเช่า"),
                 QStringLiteral("PREFIX1"),
                 QStringLiteral("RENT"),
                 {QStringLiteral("1"), QStringLiteral("2")}},
                {QStringLiteral("ใบคืน"),
                 QStringLiteral("PREFIX2"),
                 QStringLiteral("RETN"),
                 {QStringLiteral("2")}},
                {QStringLiteral("ใบซื้อ"),
                 QStringLiteral("PREFIX3"),
                 QStringLiteral("PURC"),
                 {QStringLiteral("3")}},
                {QStringLiteral("ใบซื้อ VAT"),
                 QStringLiteral("PREFIX4"),
                 QStringLiteral("PURC"),
                 {QStringLiteral("4")}}};
    return d;
}

FirstDayDesign FirstDayDesign::service() {
    FirstDayDesign d;
    d.programName = QStringLiteral("Mendaro");
    d.prefixTable = QStringLiteral("Sevrsys");
    d.taxSystemField = QStringLiteral("F_PER1");
    // These values are the reverse of the rental design: here registered for VAT stores "1" and
    // flat rate "0".
    d.underVat = QStringLiteral("1");
    d.flatRate = QStringLiteral("0");
    d.series = {{QStringLiteral("ใบรับซ่อม / ใบคืน"),
                 QStringLiteral("PREFIX1"),
                 QStringLiteral("JOBS"),
                 {QStringLiteral("1")}},
                {QStringLiteral("ใบนำเข้าสต๊อค No VAT"),
                 QStringLiteral("PREFIX3"),
                 QStringLiteral("PART"),
                 {QStringLiteral("3")}},
                {QStringLiteral("ใบนำเข้าสต๊อค  VAT"),
                 QStringLiteral("PREFIX4"),
                 QStringLiteral("PART"),
                 {QStringLiteral("4")}},
                {QStringLiteral("ใบเสนอราคาซ่อม"),
                 QString(),
                 QStringLiteral("QUOT"),
                 {QStringLiteral("5")}}};
    return d;
}

const QStringList& FirstDaySetup::identityFields() {
    // Built once as a function-local static. Both the constructor and save walk this list.
    static const QStringList fields = {QStringLiteral("OF_NAME"),   QStringLiteral("OF_ADD1"),
                                       QStringLiteral("OF_ADD2"),   QStringLiteral("OF_ADD4"),
                                       QStringLiteral("OF_ZIP"),    QStringLiteral("OF_TEL"),
                                       QStringLiteral("OF_TAXID"),  QStringLiteral("OF_BRANCH"),
                                       QStringLiteral("POS_REGNO"), QStringLiteral("PP_ID")};
    return fields;
}

FirstDaySetup::FirstDaySetup(FirstDayDesign design, const QSqlDatabase& db, Prompter& prompter)
    : m_design(std::move(design)), m_db(db), m_prompter(prompter) {
    // Every key is seeded here, because set ignores any field not already present.
    for (const QString& f : identityFields())
        m_values.insert(f, QString());
    // Must follow the loop above, which inserted an empty branch for OF_BRANCH.
    m_values.insert(QStringLiteral("OF_BRANCH"), QStringLiteral("00000"));
    for (int i = 0; i < m_design.series.size(); ++i) {
        const FirstDayDesign::Series& s = m_design.series[i];
        if (!s.prefixField.isEmpty())
            m_values.insert(s.prefixField, s.defaultPrefix);
        // Each series starts at 000001, including series that have no prefix field.
        m_values.insert(firstField(i), FirstOne);
    }
    m_values.insert(QStringLiteral("CUSTOMER_NO"), QStringLiteral("00001"));
    m_values.insert(QStringLiteral("CUSTOMER_NAME"), QStringLiteral("ลูกค้าเงินสด"));
    m_values.insert(QStringLiteral("SALE_NO"), QStringLiteral("00001"));
    m_values.insert(QStringLiteral("SALE_NAME"), QStringLiteral("พนักงานขาย"));
    m_values.insert(QStringLiteral("VIEW3"), QStringLiteral("0"));
    // Most small shops sell under the turnover that obliges them to register.
    m_values.insert(QStringLiteral("VAT_REG"), QStringLiteral("0"));
}

bool FirstDaySetup::needed(const QSqlDatabase& db) {
    // Runs only when the shop name is missing and no first number exists. Either one already
    // present skips the setup.
    return ShopSettingsStore::nameMissing(db) && !FirstNumberStore::anySet(db);
}

void FirstDaySetup::set(const QString& field, const QString& text) {
    if (m_values.contains(field))
        m_values.insert(field, text);
}

QString FirstDaySetup::problemOf(int page) const {
    // Each check reads the value trimmed, so surrounding spaces never count toward a length.
    const auto text = [this](const QString& field) {
        return m_values.value(field).toString().trimmed();
    };
    switch (page) {
    case 0:
        if (text(QStringLiteral("OF_NAME")).isEmpty())
            return QStringLiteral("ใส่ชื่อสถานประกอบการ ที่จะพิมพ์บนเอกสาร ...");
        // Checked in order (name, tax ID, branch, then PromptPay), and the first problem found is
        // returned.
        if (const QString p = TaxIdProblem(text(QStringLiteral("OF_TAXID"))); !p.isEmpty())
            return p;
        if (const QString p = BranchCodeProblem(text(QStringLiteral("OF_BRANCH"))); !p.isEmpty())
            return p;
        // The PromptPay receiver is checked only when one was typed, and its result ends page 0.
        if (const QString pp = text(QStringLiteral("PP_ID")); !pp.isEmpty())
            return PromptPay::receiverProblem(pp);
        return {};
    case 1:
        for (int i = 0; i < m_design.series.size(); ++i) {
            const FirstDayDesign::Series& s = m_design.series[i];
            // Only the trimmed length is compared, so "AB1" fails and "SALE" passes.
            if (!s.prefixField.isEmpty() && text(s.prefixField).size() != 4)
                return QStringLiteral("หมวดนำหน้า %1 ต้องมี 4 หลัก เป็นตัวเลขหรือตัวอักษร ...")
                    .arg(s.caption);
            static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
            // "00001" fails and "000001" passes. The static regex is compiled once.
            if (!sixDigits.match(text(firstField(i))).hasMatch())
                return QStringLiteral("เลขที่เริ่มต้นของ %1 ต้องเป็นตัวเลข 6 หลัก เช่น 000001 ...")
                    .arg(s.caption);
        }
        return {};
    case 2:
        for (const auto& [code, name, what] :
             {std::tuple{"CUSTOMER_NO", "CUSTOMER_NAME", "ลูกค้าขายเงินสด"},
              std::tuple{"SALE_NO", "SALE_NAME", "พนักงานขาย"}}) {
            const QString c = text(QString::fromLatin1(code));
            // An empty code passes, and then no name is required. A code of up to five characters
            // needs a name.
            if (c.size() > 5)
                return QStringLiteral("รหัส%1 มีได้ไม่เกิน 5 ตัวอักษร ...").arg(QString::fromUtf8(what));
            if (!c.isEmpty() && text(QString::fromLatin1(name)).isEmpty())
                return QStringLiteral("ใส่ชื่อ%1 ...").arg(QString::fromUtf8(what));
        }
        return {};
    }
    // Pages outside 0 to 2 have no problem.
    return {};
}

bool FirstDaySetup::save() {
    // Page 0 is checked before pages 1 and 2, and only the first message is shown. Nothing is
    // written when any page fails.
    for (int page = 0; page < 3; ++page)
        if (const QString p = problemOf(page); !p.isEmpty()) {
            m_prompter.information(p);
            return false;
        }
    const auto text = [this](const QString& field) {
        return m_values.value(field).toString().trimmed();
    };
    FirstDayStore::SetUp s;
    for (const QString& f : identityFields())
        s.shop.insert(f, text(f));
    // This replaces the PP_ID text inserted just above with PromptPay's stored form of the
    // receiver.
    if (!text(QStringLiteral("PP_ID")).isEmpty())
        s.shop.insert(QStringLiteral("PP_ID"),
                      PromptPay::storedReceiver(text(QStringLiteral("PP_ID"))));
    s.shop.insert(QStringLiteral("VIEW3"), text(QStringLiteral("VIEW3")));
    // Only the exact text "1" counts as VAT registered, and anything else is saved as "0".
    const bool vatRegistered = text(QStringLiteral("VAT_REG")) == QLatin1String("1");
    s.shop.insert(QStringLiteral("VAT_REG"),
                  vatRegistered ? QStringLiteral("1") : QStringLiteral("0"));
    s.shop.insert(QStringLiteral("CASH_CUST"), text(QStringLiteral("CUSTOMER_NO")));
    s.prefixTable = m_design.prefixTable;
    // Skipped for designs without a tax-system field, such as retail.
    if (!m_design.taxSystemField.isEmpty())
        s.prefixes.insert(m_design.taxSystemField,
                          vatRegistered ? m_design.underVat : m_design.flatRate);
    for (int i = 0; i < m_design.series.size(); ++i) {
        const FirstDayDesign::Series& series = m_design.series[i];
        // A followed prefix wins, then a series without its own field keeps its given prefix, and
        // otherwise the typed prefix is used.
        const QString prefix = !series.followsPrefix.isEmpty() ? text(series.followsPrefix)
                               : series.prefixField.isEmpty()  ? series.defaultPrefix
                                                               : text(series.prefixField);
        if (!series.prefixField.isEmpty())
            s.prefixes.insert(series.prefixField, prefix);
        for (const QString& digit : series.kindDigits)
            s.firstNumbers << prefix + digit + text(firstField(i));
    }
    s.customerNo = text(QStringLiteral("CUSTOMER_NO"));
    s.customerName = text(QStringLiteral("CUSTOMER_NAME"));
    // Empty unless the design sets one, as only the rental design does.
    s.customerGrade = m_design.walkInGrade;
    s.saleNo = text(QStringLiteral("SALE_NO"));
    s.saleName = text(QStringLiteral("SALE_NAME"));
    try {
        FirstDayStore::save(m_db, s);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    return true;
}
