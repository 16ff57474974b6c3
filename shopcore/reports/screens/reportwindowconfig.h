#pragma once

#include "shopcore/print/cellstyle.h"
#include "shopcore/print/reportdefinition.h"
#include "shopcore/reports/reportchart.h"
#include "shopcore/reports/reportrules.h"
#include "shopcore/reports/rowfilter.h"

#include <QDate>
#include <functional>
#include <memory>
#include <optional>

// What makes one report window out of the one ReportWindow: the period pickers, the
// choices, the tabs of the grid, the columns, the totals, the buttons' captions, the chart,
// and the rules and printed form of the report.

// A choice of options shown as radio buttons in a box; its index goes to the rules under
// `name`.
struct ReportChoice {
    QString name;
    QString caption;
    QStringList options;
    int initial = 0;
    bool rerunsWhenProcessed = true;        // once processed, changing it runs the report again
    QList<QPair<QString, int>> resets = {}; // other choices set back to an option when this changes
    bool runsAtOnce = false; // changing it runs the report even before the first process
    int columns = 1; // the options side by side in this many columns (a long list of short ones)
};

// A tab of the grid: the rows it shows.
struct ReportTab {
    QString caption;
    std::function<bool(const QVariantMap&)> shows = {}; // empty: every row
};

struct ReportGridColumn {
    QString caption;
    QString field;
    QString mask = {}; // display mask (displaymask.h); amounts are shown right-aligned
};

// A total under the grid: its caption and the named total of the result.
struct ReportTotalView {
    QString caption;
    QString total;
    QString pattern = AmountMask;               // ReportPeriod::FormatAmount
    QString beforeRun = QStringLiteral("0.00"); // shown until the first run
    QString unit = {};                          // shown after the figure ("บาท")
};

struct ReportChartConfig {
    QString title;
    // The date field the chart follows, by the choices made ("INV_DATE" or "DUE_DATE").
    std::function<QString(const ReportParameters&)> dateField;
    QList<ChartSeriesDef> series;
    // Bars of other categories than days or months (the top products), from the same rows;
    // when set, dateField and series are not used.
    std::function<ReportChartData(const QList<QVariantMap>& rows, const ReportParameters&)>
        categories = {};
};

// A further print button beside the configured one, enabled while `enabled` says so (by the
// choices made and whether a cell filter is in force) once the window has run.
struct ReportPrintButton {
    QString caption;
    QString objectName;
    std::function<Report(const ReportResult&, const ReportParameters&)> printed;
    std::function<bool(const ReportParameters&, bool filtered)> enabled = {};
};

// Narrowing the shown rows to those whose clicked cell's field holds the clicked value, as a
// typed comparison on the rows already computed (RowFilter). Clicking a cell of a processed
// window sets the condition and turns the filter choice on; turning it on applies the
// condition shown (none: back off), off shows every row. The totals follow the rows shown.
struct ReportCellFilter {
    QString caption;      // " เงื่อนไขในการกรอง "
    QString initialLabel; // "เงื่อนไข"
    QString choice;       // the on/off choice (not rerun when processed)
    int onOption = 0;
    int offOption = 1;
    std::function<QString(const QString& field)> label; // "รหัสสินค้า ="
    std::function<QList<ReportTotal>(const QList<QVariantMap>&)> totals; // over the rows shown
    QString afterProcessField; // the field of the first row put in the condition by a process
};

// A list of names to narrow the report to one of them (ReportParameters::pick), shown while
// a choice has a given option. Its entries come from the text list `entriesText` of a run made
// with that choice at another option; choosing the option before a run found anything is
// refused with `refusal` and the choice goes back to its first option.
struct ReportNamePicker {
    QString caption;
    QString choice;
    int option = 1;
    QString entriesText;
    QString refusal;
};

// Text bounds picked from a list, for reports that select by codes or names rather than by
// dates: a start and an end entry (ReportParameters::from and ::to) and a second rules whose
// rows the grid shows to pick them from, until the process button builds the selection.
struct ReportPickBounds {
    QString modeChoice; // the choice that sets the pick list and the kind of bounds
    std::shared_ptr<const ReportRules> pickRules;
    std::function<QList<ReportGridColumn>(const ReportParameters&)> pickColumns;
    std::function<QString(const ReportParameters&)> pickField; // copied into the entries
    std::function<bool(const ReportParameters&)> hasStart;     // false: the end is a prefix
    QString startCaption;                                      // "เริ่มต้น"
    QString endCaption;                                        // "สิ้นสุด"
    QString searchCaption;   // "ค้นหา", the end button of a prefix
    QString showPickCaption; // "แสดงข้อมูลทั้งหมด"
    QString showSelectedCaption; // "แสดงเฉพาะข้อมูลที่เลือก"
    QString pickTitle;           // the window title while the pick list shows
    QString selectedTitle; // ... and while the selection shows
};

struct ReportWindowConfig {
    QString objectName;
    // The window title, by the choices made.
    std::function<QString(const ReportParameters&)> title;
    QString busySuffix; // appended to the title while a run computes (" ...กำลังประมวลผล...")

    enum class Period { None, DateRange, MonthYear } period = Period::None;
    // DateRange: the two date text entries and their starting dates.
    QString fromCaption = QStringLiteral("เริ่มต้น");
    QString toCaption = QStringLiteral("สิ้นสุด");
    std::function<QDate(const QDate& today)> initialFrom; // empty: the first of the month
    std::function<QDate(const QDate& today)> initialTo;   // empty: the last of the month
    bool fromSetsToMonthEnd = true; // a date entered in "from" sets "to" to its month's end
    bool fromSetsToSameDay = false; // ... or to the same day
    // The "from" caption by the choices made; empty: fromCaption.
    std::function<QString(const ReportParameters&)> fromCaptionOf;
    // MonthYear: the month list and the year list (ReportPeriod::YearList).
    QString monthCaption;
    QString yearCaption = QStringLiteral("พ.ศ.");
    bool periodRerunsWhenProcessed = false; // once processed, a new period runs at once

    QList<ReportChoice> choices;
    QList<ReportTab> tabs;           // empty: one grid of every row
    int tabAfterRun = -1;            // the tab shown after a run; -1 keeps the one shown
    QList<ReportGridColumn> columns; // empty: no grid (the chart and totals only)
    QList<ReportTotalView> totals;
    std::optional<ReportNamePicker> namePicker;
    QList<QPair<QString, int>> processResets; // choices set back by the process button
    // Choices set back each time the window becomes the active one among the program's
    // windows; only while it has not been processed when activationResetsBeforeRun.
    QList<QPair<QString, int>> activationResets;
    bool activationResetsBeforeRun = false;
    // A message for a clicked grid row (empty: none).
    std::function<QString(const QVariantMap&)> rowMessage;

    std::optional<ReportCellFilter> cellFilter;
    std::optional<ReportPickBounds> pickBounds;
    QList<ReportPrintButton> morePrints;

    QString processCaption = QStringLiteral("ประมวลผล");
    QString printCaption = QStringLiteral("รายงาน"); // empty: the window prints nothing
    QString closeCaption = QStringLiteral("เลิก");
    bool printBeforeRun = false; // the print button is enabled before the first run
    bool printRuns = false;      // the print button runs the report first (no process button
                                 // needed: an empty processCaption hides it)

    std::shared_ptr<const ReportRules> rules;
    // The printed report of a result, for the tab shown.
    std::function<Report(const ReportResult&, const ReportParameters&, int tab)> printed;
    std::optional<ReportChartConfig> chart;
};
