/*
 * Derives the settlement fields a document gets at saving (settled flag, billing flag, due date
 * and billing key), and compares two headers to tell whether an edit disturbs them.
 */
#include "settlement.h"

#include "shopcore/foundation/thaitext.h"

// Reads the due date as dd/mm/yyyy: due date "15/03/2567", number "IV6710001" and party "C001"
// give "0" + "67" + "03" + "1" + "C001" = "067031C001".
QString BillingKey(const QString& dueDate, const QString& invNo, const QString& custNo) {
    return QStringLiteral("0") + dueDate.mid(8, 2) + dueDate.mid(3, 2) + invNo.mid(4, 1) + custNo;
}

int SettlementFlag(const QString& creditTerm) {
    return creditTerm.trimmed() == CashTerm ? 1 : 0;
}

SavingFlags FlagsAtSaving(const QString& invDate, const QString& creditTerm, const QString& invNo,
                          const QString& custNo) {
    SavingFlags f;
    f.fgOk = SettlementFlag(creditTerm);
    f.fgBill = 0;
    f.dueDate = DueDateForTerm(invDate, creditTerm);
    f.pBill = BillingKey(f.dueDate, invNo, custNo);
    return f;
}

bool BilledOrPaid(const DocumentHeader& stored) {
    return SettlementFlag(stored.custCre) == 0 && stored.fgOk != 0;
}

bool EditTouchesBilling(const DocumentHeader& stored, const DocumentHeader& edited) {
    const SavingFlags f =
        FlagsAtSaving(edited.invDate, edited.custCre, edited.invNo, edited.custNo);
    // The stored due date and key are checked against ones recomputed from the edited date, term
    // and number, so a changed date alone counts.
    return stored.custNo != edited.custNo || stored.custCre.trimmed() != edited.custCre.trimmed() ||
           stored.total != edited.total || stored.tax != edited.tax ||
           stored.sumTotal != edited.sumTotal || stored.discount != edited.discount ||
           stored.dueDate != f.dueDate || stored.pBill != f.pBill;
}
