#pragma once

#include "shopcore/print/laidoutreport.h"

#include <QPrintPreviewDialog>
#include <functional>
#include <optional>

class Prompter;
class QAction;

// A document whose prints are counted: a tax invoice is the original on its first print and a
// copy on every later one. Only what reaches a printer or a PDF file counts, once per copy;
// looking at it in the preview does not.
struct CopyCounting {
    std::function<LaidOutReport(int printCount)> layout; // the report as the n-th print
    std::function<int()> nextPrint;                      // the place of the next print, uncounted
    std::function<int()> countPrint;                     // counts one print, returns its place
};

// The preview of a laid-out report: pages, zoom, the printer dialog, and "บันทึกเป็น PDF" for
// the file the accountant wants. The prompter must outlive the window (the calling screen's).
class ReportPreview : public QPrintPreviewDialog {
public:
    // With `counting`, `report` is the next print as the preview shows it, and every copy
    // printed or saved is counted and laid out as the original or a copy in turn.
    ReportPreview(LaidOutReport report, Prompter& prompter, QWidget* parent = nullptr,
                  std::optional<CopyCounting> counting = std::nullopt);

    const LaidOutReport& report() const { return m_report; }
    QAction* saveAsPdfAction() const { return m_saveAsPdf; }
    // Writes the PDF; on failure tells the user and returns false.
    bool saveAsPdf(const QString& path);
    // Where "บันทึกเป็น PDF" proposes to save: the user's Documents folder (made when missing,
    // the home folder when it cannot be), named after the document number or else the title.
    static QString suggestedPdfPath(const LaidOutReport& report);

    // Draws the report for the preview pane or, on a real printer, prints it (each copy
    // counted). Public so that tests drive it as the dialog's print button does.
    void paint(QPrinter* printer);

private:
    void askForPdfFile();
    // The copies about to be printed, each laid out for its place; throws StoreError.
    QList<LaidOutReport> nextCopies(int copies) const;
    // Counts the copies that went out and shows the next print in the preview.
    void counted(int copies);

    LaidOutReport m_report;
    Prompter& m_prompter;
    QAction* m_saveAsPdf = nullptr;
    std::optional<CopyCounting> m_counting;
};
