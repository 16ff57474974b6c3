#include "reportpreview.h"

#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/print/pdfexport.h"
#include "shopcore/print/printfilename.h"
#include "shopcore/print/reportpainter.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QPaintEngine>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolBar>

namespace {

const QString PrinterFailed = QStringLiteral("ไม่สามารถพิมพ์ได้ ตรวจสอบเครื่องพิมพ์ แล้วลองใหม่อีกครั้ง");

// The preview pane draws the pages through a picture engine; a printer or a PDF file has a
// paint engine of its own.
bool previewPane(QPrinter* printer) {
    const QPaintEngine* engine = printer->paintEngine();
    return engine && engine->type() == QPaintEngine::Picture;
}

} // namespace

ReportPreview::ReportPreview(LaidOutReport report, Prompter& prompter, QWidget* parent,
                             std::optional<CopyCounting> counting)
    : QPrintPreviewDialog(parent), m_report(std::move(report)), m_prompter(prompter),
      m_counting(std::move(counting)) {
    setWindowTitle(m_report.title);
    setPaperOf(m_report, *printer());
    connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreview::paint);
    m_saveAsPdf = new QAction(QStringLiteral("บันทึกเป็น PDF"), this);
    m_saveAsPdf->setObjectName(QStringLiteral("saveAsPdf"));
    m_saveAsPdf->setToolTip(QStringLiteral("บันทึกเป็นไฟล์ PDF"));
    connect(m_saveAsPdf, &QAction::triggered, this, &ReportPreview::askForPdfFile);
    if (QToolBar* bar = findChild<QToolBar*>())
        bar->addAction(m_saveAsPdf);
    else
        addAction(m_saveAsPdf);
}

void ReportPreview::paint(QPrinter* printer) {
    // The printer dialog may have changed the paper; the report keeps its own.
    setPaperOf(m_report, *printer);
    if (!m_counting || previewPane(printer)) {
        if (!paintReport(m_report, *printer))
            m_prompter.information(PrinterFailed);
        return;
    }
    try {
        // Each copy is laid out for its own place, so the second of two says it is a copy.
        const int copies = std::max(1, printer->copyCount());
        const QList<LaidOutReport> reports = nextCopies(copies);
        printer->setCopyCount(1);
        if (!paintReports(reports, *printer)) {
            m_prompter.information(PrinterFailed);
            return;
        }
        counted(copies);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
}

QList<LaidOutReport> ReportPreview::nextCopies(int copies) const {
    const int place = m_counting->nextPrint();
    QList<LaidOutReport> out;
    for (int i = 0; i < copies; ++i)
        out << m_counting->layout(place + i);
    return out;
}

void ReportPreview::counted(int copies) {
    for (int i = 0; i < copies; ++i)
        m_counting->countPrint();
    m_report = m_counting->layout(m_counting->nextPrint());
    if (auto* pane = findChild<QPrintPreviewWidget*>(); pane && isVisible())
        pane->updatePreview();
}

QString ReportPreview::suggestedPdfPath(const LaidOutReport& report) {
    // The file dialog shows the program's working folder when the folder it is given does not
    // exist, as the Documents folder of a fresh account often does not.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = QDir::homePath();
    return QDir(folder).filePath(printFileName(report) + QStringLiteral(".pdf"));
}

void ReportPreview::askForPdfFile() {
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("บันทึกเป็น PDF"),
                                     suggestedPdfPath(m_report), QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty())
        saveAsPdf(path);
}

bool ReportPreview::saveAsPdf(const QString& path) {
    try {
        const LaidOutReport report = m_counting ? nextCopies(1).first() : m_report;
        if (const QString error = writePdf(report, path); !error.isEmpty()) {
            m_prompter.information(error);
            return false;
        }
        if (m_counting)
            counted(1);
        return true;
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
}
