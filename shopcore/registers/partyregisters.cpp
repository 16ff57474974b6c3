/*
 * Builds the register configurations for customers, suppliers and salespeople. Customers and
 * suppliers go through party(), which fills the shared CUST_ layout, entries and nearest-name
 * search; customerRegister() then adjusts the search for each program. Salespeople get their own
 * SALE_ entries but reuse the same search style and missing-code message.
 */
#include "registers.h"

#include "shopcore/foundation/taxinvoicerules.h"
#include "shopcore/foundation/thaitext.h"

// Customers and suppliers share one layout (CUST_ fields) and one set of entries and checks.
namespace {

// Used by all three registers built here, the salesperson register included.
const QString MissingCode = QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ");

// Only the code and name labels differ between customers and suppliers; every other entry, field
// and check is the same.
QList<RegisterEntry> partyEntries(const QString& codeLabel, const QString& nameLabel) {
    RegisterEntry code = RegisterEntry::of(QStringLiteral("CUST_NO"), codeLabel);
    code.hint = QStringLiteral("( ไม่เกิน 5 หลัก )");
    // Credit accepts only one of CreditTerms(); any other text is refused with notAChoiceMessage.
    RegisterEntry credit =
        RegisterEntry::of(QStringLiteral("CUST_CRE"), QStringLiteral("เครดิต"), EntryKind::Choice);
    credit.choices = CreditTerms();
    credit.notAChoiceMessage = QStringLiteral("ข้อมูลเครดิตไม่ถูกต้อง");
    // A new party pays cash until a term is chosen, as a quick-added one does.
    credit.onAdd = QStringLiteral("สด");
    RegisterEntry grade = RegisterEntry::of(QStringLiteral("CUST_GROUP"), QStringLiteral("เกรด"));
    grade.hint = QStringLiteral("( 1 หลัก )");
    // The 13-digit number of a person or a company: the buyer's tax identification number on
    // tax invoices.
    RegisterEntry card =
        RegisterEntry::of(QStringLiteral("CUST_CARD"), QStringLiteral("เลขบัตรประชาชน"));
    card.hint = QStringLiteral("( เลขประจำตัวผู้เสียภาษี 13 หลัก )");
    // The card and branch entries take their checks from the tax-invoice rules, as TaxIdProblem
    // and BranchCodeProblem.
    card.problem = TaxIdProblem;
    RegisterEntry branch =
        RegisterEntry::of(QStringLiteral("CUST_BRANCH"), QStringLiteral("สำนักงานใหญ่ / สาขา"));
    branch.hint = QStringLiteral("( 00000 = สำนักงานใหญ่ )");
    branch.problem = BranchCodeProblem;
    return {code,
            RegisterEntry::of(QStringLiteral("CUST_NAME"), nameLabel),
            RegisterEntry::of(QStringLiteral("CUST_ADD1"), QStringLiteral("ที่อยู่")),
            RegisterEntry::of(QStringLiteral("CUST_ADD2"), QString()),
            RegisterEntry::of(QStringLiteral("CUST_ADD4"), QStringLiteral("จังหวัด")),
            RegisterEntry::of(QStringLiteral("CUST_ZIP"), QStringLiteral("รหัสไปรษณีย์")),
            RegisterEntry::of(QStringLiteral("CUST_TEL"), QStringLiteral("โทร.")),
            RegisterEntry::of(QStringLiteral("CUST_FAX"), QStringLiteral("FAX")),
            credit,
            grade,
            RegisterEntry::of(QStringLiteral("CUST_BIRTH"), QStringLiteral("ว.ด.ป.เกิด"),
                              EntryKind::DateText),
            card,
            branch};
}

// Every change of the entry moves to the nearest name; Enter or the button ends the search.
SearchPanelStyle nearestNameSearch(const QString& codeColumn, const QString& nameColumn) {
    // With modeChoice off and both labels set to the same text, the panel stays in name order and
    // its label never changes whatever the mode.
    SearchPanelStyle s;
    s.modeChoice = false;
    s.initialMode = RegisterOrder::Name;
    s.nearestWhileTyping = true;
    s.onEnter = SearchPanelStyle::OnEnter::Finish;
    s.codeModeLabel = s.nameModeLabel = QStringLiteral("ชื่อที่ต้องการค้นหา");
    s.finishCaption = QStringLiteral("กลับ");
    s.codeColumn = codeColumn;
    s.nameColumn = nameColumn;
    return s;
}

RegisterConfig party(const QString& title, const QString& connection, const QString& table,
                     const QString& codeLabel, const QString& nameLabel) {
    RegisterConfig c;
    c.title = title;
    c.connectionName = connection;
    c.table = table;
    c.codeField = QStringLiteral("CUST_NO");
    c.nameField = QStringLiteral("CUST_NAME");
    c.entries = partyEntries(codeLabel, nameLabel);
    c.missingCodeMessage = MissingCode;
    // The code and name labels double as the search's column captions.
    c.search = nearestNameSearch(codeLabel, nameLabel);
    return c;
}

} // namespace

// Starts from the shared party configuration and changes only the envelope command and, by
// program, the search style.
RegisterConfig customerRegister(ProgramKind program) {
    RegisterConfig c =
        party(QStringLiteral(" ทะเบียนลูกค้า"), QStringLiteral("ref_cust"), QStringLiteral("Customer"),
              QStringLiteral("รหัสลูกค้า"), QStringLiteral("ชื่อลูกค้า"));
    // Only the customer register gets the envelope command; supplierRegister() and
    // salespersonRegister() never set it.
    c.envelopeCommand = true;
    SearchPanelStyle& s = c.search;
    switch (program) {
    case ProgramKind::Retail:
        // Enter finds the code (any letter case) or the first name beginning with the text.
        s.modeChoice = true;
        s.initialMode = RegisterOrder::Name;
        s.nearestWhileTyping = false;
        s.onEnter = SearchPanelStyle::OnEnter::LocateThenBack;
        break;
    // Rental keeps party()'s search: name order only, the nearest name while typing, and Enter
    // finishes.
    case ProgramKind::Rental:
        break;
    case ProgramKind::Service:
        // Service lets the user choose code or name order, with its own code label, while keeping
        // name order first and the nearest-name-while-typing behaviour.
        s.modeChoice = true;
        s.codeModeLabel = QStringLiteral("รหัสที่ต้องการค้นหา");
        break;
    }
    return c;
}

RegisterConfig supplierRegister() {
    // Suppliers take party() unchanged, with no envelope command and no per-program search.
    return party(QStringLiteral(" ทะเบียนผู้ขาย"), QStringLiteral("ref_supply"),
                 QStringLiteral("Supply"), QStringLiteral("รหัสผู้ขาย"), QStringLiteral("ชื่อผู้ขาย"));
}

RegisterConfig salespersonRegister() {
    // Salespeople have no credit, grade, tax number or branch entries; commission and salary are
    // their only Number entries.
    RegisterConfig c;
    c.title = QStringLiteral(" ทะเบียนพนักงานขาย");
    c.connectionName = QStringLiteral("ref_sale");
    c.table = QStringLiteral("Sale");
    c.codeField = QStringLiteral("SALE_NO");
    c.nameField = QStringLiteral("SALE_NAME");
    RegisterEntry code =
        RegisterEntry::of(QStringLiteral("SALE_NO"), QStringLiteral("รหัสพนักงานขาย"));
    code.hint = QStringLiteral("( ไม่เกิน 5 หลัก )");
    c.entries = {
        code,
        RegisterEntry::of(QStringLiteral("SALE_NAME"), QStringLiteral("ชื่อพนักงานขาย")),
        RegisterEntry::of(QStringLiteral("SALE_ADD1"), QStringLiteral("ที่อยู่")),
        RegisterEntry::of(QStringLiteral("SALE_ADD2"), QString()),
        RegisterEntry::of(QStringLiteral("SALE_ADD4"), QStringLiteral("จังหวัด")),
        RegisterEntry::of(QStringLiteral("SALE_ZIP"), QStringLiteral("รหัสไปรษณีย์")),
        RegisterEntry::of(QStringLiteral("SALE_TEL"), QStringLiteral("โทร.")),
        RegisterEntry::of(QStringLiteral("SALE_COM"), QStringLiteral("คอมมิสชั่น"), EntryKind::Number),
        RegisterEntry::of(QStringLiteral("SALARY"), QStringLiteral("เงินเดือน"), EntryKind::Number)};
    // The salesperson register keeps the customer register's message.
    c.missingCodeMessage = MissingCode;
    // The same nearest-name search as customers and suppliers, captioned with the salesperson
    // labels.
    c.search = nearestNameSearch(QStringLiteral("รหัสพนักงานขาย"), QStringLiteral("ชื่อพนักงานขาย"));
    return c;
}
