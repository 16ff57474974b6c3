/*
 * Builds the two print callbacks the till hands its sales and shifts: each captures the parent
 * window through a QPointer and the prompter by reference, so the prompter must outlive the
 * callback, and a destroyed parent shows up as a null pointer rather than a dangling one.
 * PosSlipPrinting sends a saved slip either to a named note layout or to the till's own document
 * print; ShiftSlipPrinting lays out a shift report with the shop's record and tries the roll
 * printer before falling back to a preview.
 */
#include "posslipprinting.h"

#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/preview/printentrypoints.h"
#include "shopcore/print/preview/slipoutput.h"
#include "shopcore/print/printdocumentstore.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/print/shiftslip.h"

#include <QPointer>
#include <QWidget>

PosSlipPrinter PosSlipPrinting(QWidget* parent, Prompter& prompter) {
    QPointer<QWidget> over(parent);
    return [over, &prompter](const PosSlipRequest& slip, const QSqlDatabase& db) {
        // The request's preview flag alone picks between preview and printer, for both branches
        // below.
        const PrintMode mode = slip.preview ? PrintMode::Preview : PrintMode::Printer;
        // Kinds 7 and above leave the till's document print and go through the note layout named
        // from the slip's layout number, with no payment figures passed.
        if (slip.kind >= 7) {
            // A return's note: on the roll with the till's slips, else on the page.
            printDocumentLayout(over, prompter, db,
                                tillNoteLayoutName(QString::number(slip.slipLayout)), slip.number,
                                slip.kind, PrintVariant::DeliveryOrInvoice, {}, mode);
            return;
        }
        // Every lower kind carries what was received and the change, so the slip can show the
        // payment.
        printPosDocument(over, prompter, db, slip.number, slip.kind,
                         PosPayment{slip.received, slip.change}, QString::number(slip.slipLayout),
                         mode);
    };
}

TillShift::Printer ShiftSlipPrinting(QWidget* parent, Prompter& prompter, PosSale& sale) {
    QPointer<QWidget> over(parent);
    return [over, &prompter, &sale](const ShiftReport& report) {
        ShopRecord shop;
        try {
            // The shop's record is read from the sale's database each time a report is printed,
            // not once when the callback is built.
            shop = PrintDocumentStore(sale.db()).shop();
        } catch (const StoreError& e) {
            // A failed read is told to the user and nothing is printed or previewed.
            prompter.information(UserMessage(e));
            return;
        }
        const LaidOutReport slip = layoutReport(ShiftSlipReport(report, shop));
        // A value back from printSlip ends the job; only when it returns none is the same laid-out
        // slip previewed instead.
        if (SlipOutput::printSlip(over, prompter, slip, SlipOutput::Paper::RollOnly).has_value())
            return;
        previewReport(over, prompter, slip);
    };
}
