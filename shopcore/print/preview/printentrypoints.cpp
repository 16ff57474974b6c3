/*
 * Turns a screen's print request into a preview window or a direct print on the system default
 * printer. Document prints load the record through PrintDocumentStore and lay it out with the
 * named layout. Roll slips try the station's receipt printer first, and whatever that path leaves
 * goes to the preview or the printer by mode. For layouts that count prints, a CopyCounting of
 * three callbacks re-lays the document for a given print count and reads or bumps the stored
 * count. Store errors are caught and shown, so callers only see a bool.
 */
#include "printentrypoints.h"

#include "reportpreview.h"
#include "slipoutput.h"

#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/print/barcodesheet.h"
#include "shopcore/print/documentlayouts.h"
#include "shopcore/print/envelope.h"
#include "shopcore/print/reportlayouter.h"
#include "shopcore/print/reportpainter.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace {

const QString PrinterFailed = QStringLiteral("ไม่สามารถพิมพ์ได้ ตรวจสอบเครื่องพิมพ์ แล้วลองใหม่อีกครั้ง");

// The number is trimmed so surrounding spaces in it do not show in the message.
QString missingDocument(const QString& number) {
    return QStringLiteral("ไม่พบใบสำคัญเลขที่ %1 ในระบบ ...").arg(number.trimmed());
}

} // namespace

// Only an exact "0" or "1" after trimming maps to a mode: " 1 " gives Printer, while "", "2" or
// "01" give nullopt.
std::optional<PrintMode> printModeOf(const QString& view1) {
    const QString v = view1.trimmed();
    if (v == QLatin1String("0"))
        return PrintMode::Preview;
    if (v == QLatin1String("1"))
        return PrintMode::Printer;
    return std::nullopt;
}

// Qt frees the dialog on close through WA_DeleteOnClose, and open() returns at once, so the
// returned pointer is only usable until the user closes the window.
ReportPreview* previewReport(QWidget* parent, Prompter& prompter, const LaidOutReport& report) {
    auto* preview = new ReportPreview(report, prompter, parent);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->open();
    return preview;
}

ReportPreview* previewCountedReport(QWidget* parent, Prompter& prompter,
                                    const CopyCounting& counting) {
    // The window opens on the layout for the next uncounted print; nextPrint only reads, so
    // nothing is counted here.
    auto* preview =
        new ReportPreview(counting.layout(counting.nextPrint()), prompter, parent, counting);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->open();
    return preview;
}

bool printOnDefaultPrinter(Prompter& prompter, const LaidOutReport& report) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        prompter.information(QStringLiteral("ไม่พบเครื่องพิมพ์ ... ตั้งเครื่องพิมพ์หลักของระบบก่อน"));
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    setPaperOf(report, printer);
    // An invalid printer short-circuits before paintReport, and both failures give the same
    // message.
    if (!printer.isValid() || !paintReport(report, printer)) {
        prompter.information(PrinterFailed);
        return false;
    }
    return true;
}

bool outputReport(QWidget* parent, Prompter& prompter, const LaidOutReport& report,
                  PrintMode mode) {
    // Preview always returns true because the window opens without waiting.
    if (mode == PrintMode::Printer)
        return printOnDefaultPrinter(prompter, report);
    previewReport(parent, prompter, report);
    return true;
}

bool printDocumentLayout(QWidget* parent, Prompter& prompter, const QSqlDatabase& db,
                         const QString& layoutName, const QString& number, int kind,
                         PrintVariant variant, const PosPayment& payment, PrintMode mode) {
    // An unknown layout name returns false with no message.
    const auto layout = documentLayout(layoutName);
    if (!layout)
        return false;
    try {
        auto document = PrintDocumentStore(db).load(number, kind);
        if (!document) {
            prompter.information(missingDocument(number));
            return false;
        }
        const PrintRequest request{*document, variant, payment};
        if (!layout->countsPrints(*document)) {
            const LaidOutReport report = layoutReport(layout->report(request));
            // nullopt means the slip was not for the receipt printer, so output falls through to
            // the mode; otherwise its answer is returned.
            if (const auto printed =
                    SlipOutput::printSlip(parent, prompter, report, SlipOutput::Paper::RollOnly))
                return *printed;
            return outputReport(parent, prompter, report, mode);
        }
        // Tax invoices say whether they are the original or a copy: what went to a printer or
        // a file is counted, a look at the preview is not.
        const QString stored = document->header.number;
        // The callback owns its shared_ptr and a copy of the request, so it keeps working after
        // this call returns, as a counted preview needs.
        const std::shared_ptr<const DocumentLayout> shared = documentLayout(layoutName);
        const CopyCounting counting{
            [shared, request](int printCount) {
                PrintRequest r = request;
                r.document.printCount = printCount;
                return layoutReport(shared->report(r));
            },
            [db, stored] { return PrintDocumentStore(db).nextPrint(stored); },
            [db, stored] { return PrintDocumentStore(db).countPrint(stored); }};
        // A slip on the receipt printer is a print like any other: it is counted once out.
        const auto receipt =
            layout->report(request).paper.roll
                ? SlipOutput::toReceiptPrinter(
                      prompter, counting.layout(counting.nextPrint()), SlipOutput::Paper::RollOnly,
                      [&] { previewCountedReport(parent, prompter, counting); })
                : std::nullopt;
        // Printed counts one print here; Previewed counts nothing because the preview counts what
        // it prints itself, yet the call still returns true.
        if (receipt) {
            if (*receipt == SlipOutput::Result::Printed)
                counting.countPrint();
            return *receipt != SlipOutput::Result::NotPrinted;
        }
        if (mode == PrintMode::Preview) {
            previewCountedReport(parent, prompter, counting);
            return true;
        }
        // The count is written only after the printer took the job, so a failed print leaves the
        // stored count as it was.
        if (!printOnDefaultPrinter(prompter, counting.layout(counting.nextPrint())))
            return false;
        counting.countPrint();
        return true;
    } catch (const StoreError& e) {
        prompter.information(UserMessage(e));
        return false;
    }
}

bool printEntryDocument(QWidget* parent, Prompter& prompter, const QSqlDatabase& db,
                        const QString& number, int kind, PrintVariant variant,
                        const QString& template5, PrintMode mode) {
    return printDocumentLayout(parent, prompter, db, entryLayoutName(kind, template5, variant),
                               number, kind, variant, {}, mode);
}

// POS prints always use DeliveryOrInvoice; the payment goes along for the cash received and change
// on the slip.
bool printPosDocument(QWidget* parent, Prompter& prompter, const QSqlDatabase& db,
                      const QString& number, int kind, const PosPayment& payment,
                      const QString& template5, PrintMode mode) {
    return printDocumentLayout(parent, prompter, db, posLayoutName(template5), number, kind,
                               PrintVariant::DeliveryOrInvoice, payment, mode);
}

bool previewCustomerEnvelope(QWidget* parent, Prompter& prompter, const QSqlDatabase& db,
                             const QString& customerCode) {
    try {
        // One store serves both reads, so customer and shop come from the same connection; either
        // may throw.
        const PrintDocumentStore store(db);
        const auto customer = store.customer(customerCode);
        if (!customer) {
            prompter.information(
                QStringLiteral("ไม่พบรหัสลูกค้า %1 ในระบบ ...").arg(customerCode.trimmed()));
            return false;
        }
        return previewCustomerEnvelope(parent, prompter, *customer, store.shop());
    } catch (const StoreError& e) {
        prompter.information(UserMessage(e));
        return false;
    }
}

bool previewCustomerEnvelope(QWidget* parent, Prompter& prompter, const PartyRecord& customer,
                             const ShopRecord& shop) {
    previewReport(parent, prompter, layoutReport(envelopeReport(customer, shop)));
    return true;
}

bool previewProductSearchList(QWidget* parent, Prompter& prompter,
                              const QList<ProductSearchRow>& rows, const QString& title,
                              const QString& priceCaption) {
    previewReport(parent, prompter, layoutReport(productSearchReport(rows, title, priceCaption)));
    return true;
}

bool previewProductList(QWidget* parent, Prompter& prompter, const QSqlDatabase& db,
                        ProductListOrder order) {
    try {
        const auto rows = PrintDocumentStore(db).productList(order);
        previewReport(parent, prompter, layoutReport(productListReport(rows)));
        return true;
    } catch (const StoreError& e) {
        prompter.information(UserMessage(e));
        return false;
    }
}

// A non-empty problem stops before any layout and is shown as it is.
bool previewBarcodeSheet(QWidget* parent, Prompter& prompter, const QString& code,
                         const QString& name) {
    if (const QString problem = barcodeSheetProblem(code); !problem.isEmpty()) {
        prompter.information(problem);
        return false;
    }
    previewReport(parent, prompter, layoutReport(barcodeSheetReport(code, name)));
    return true;
}
