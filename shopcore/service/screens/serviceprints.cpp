/*
 * Builds and shows the repair program's printouts. Each function reads what it needs, lays the
 * report out with layoutReport and opens it through previewReport, turning a StoreError into a
 * prompter message and false. A job slip may go to the slip printer instead of the preview.
 */
#include "serviceprints.h"

#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/print/preview/printentrypoints.h"
#include "shopcore/print/preview/slipoutput.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/service/servicesettings.h"
#include "shopcore/service/serviceslipstore.h"

namespace ServicePrints {

bool previewJobSlip(QWidget* parent, Prompter& prompter, const QSqlDatabase& db,
                    const QString& servNo, bool receipt) {
    try {
        // The layout setting is read afresh for every print.
        const ServiceSettings settings = ServiceSettings::read(db);
        // A receipt takes its layout from paper and a return slip from paper1; a value that names
        // no layout stops here with a message.
        const std::optional<int> layout = SlipLayoutOf(receipt ? settings.paper : settings.paper1);
        if (!layout) {
            prompter.information(receipt ? NoReceiptLayout : NoReturnLayout);
            return false;
        }
        const JobSlipData data =
            receipt ? ServiceSlipStore::job(db, servNo) : ServiceSlipStore::handedBack(db, servNo);
        const Report report =
            receipt ? ServiceSlips::receipt(*layout, data) : ServiceSlips::giveBack(*layout, data);
        // The page layout is made now, while the roll layout is made later for whatever roll width
        // is given, so the lambda keeps its own copy of data.
        const SlipPrintout slip{layoutReport(report), [receipt, data](double rollWidth) {
                                    return layoutReport(
                                        receipt ? ServiceSlips::receiptRoll(data, rollWidth)
                                                : ServiceSlips::giveBackRoll(data, rollWidth));
                                }};
        // A value from printSlip is the result and the preview is skipped; an empty optional falls
        // back to the page preview.
        if (const auto printed = SlipOutput::printSlip(parent, prompter, slip))
            return *printed;
        return previewReport(parent, prompter, slip.page) != nullptr;
    } catch (const StoreError& e) {
        prompter.information(UserMessage(e));
        return false;
    }
}

bool previewWithdrawalList(QWidget* parent, Prompter& prompter, const QSqlDatabase& db,
                           const QString& servNo, const QList<ServiceLine>& lines) {
    try {
        JobSlipData data = ServiceSlipStore::job(db, servNo);
        // The given lines replace the stored ones and the charge sum is recomputed from them, e.g.
        // lines of 100 and 250.50 give 350.50.
        data.lines = lines;
        Money sum;
        for (const ServiceLine& l : lines)
            sum += l.sum;
        data.charge.sum = sum;
        return previewReport(parent, prompter, layoutReport(ServiceSlips::withdrawalList(data))) !=
               nullptr;
    } catch (const StoreError& e) {
        prompter.information(UserMessage(e));
        return false;
    }
}

// Reads nothing from the store, so it has no error handling; it gives true only when the preview
// opened.
bool previewQuotation(QWidget* parent, Prompter& prompter, const QuotationSlipData& data) {
    return previewReport(parent, prompter, layoutReport(ServiceSlips::quotation(data))) != nullptr;
}

} // namespace ServicePrints
