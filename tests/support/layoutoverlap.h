#pragma once

#include "shopcore/print/laidoutreport.h"
#include "shopcore/print/pdfexport.h"
#include "shopcore/print/reportfont.h"

#include <QDir>
#include <QLineF>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <string>

// Whether the items of a laid-out page overlap or leave the paper: what any printed layout is
// checked against.
namespace LayoutOverlap {

// Edges that merely touch (a caption on its frame's line, rows stacked edge to edge) are not
// an overlap: only what reaches this far into another item is.
constexpr double Slack = 0.1; // mm

// What an item covers on the paper: a box (text as far as its ink reaches, pictures and
// barcodes) or the strokes of a line or a frame.
struct Footprint {
    QRectF box;           // empty for lines and frames
    QList<QLineF> stroke; // the segments of a line or a frame
};

// With `fullText` a text reaches as far as it is long, as the painter draws it (it does not
// clip); without, it is taken as clipped to its rectangle.
inline Footprint footprintOf(const PageItem& item, bool fullText = false) {
    Footprint f;
    const QRectF& r = item.rect;
    switch (item.kind) {
    case ElementKind::Line:
        f.stroke << QLineF(r.topLeft(), r.bottomRight());
        break;
    case ElementKind::Frame:
        f.stroke << QLineF(r.topLeft(), r.topRight()) << QLineF(r.topRight(), r.bottomRight())
                 << QLineF(r.bottomRight(), r.bottomLeft()) << QLineF(r.bottomLeft(), r.topLeft());
        break;
    case ElementKind::Text: {
        if (item.text.trimmed().isEmpty())
            break;
        // Set by its alignment inside its rectangle.
        const double textWidth = textWidthMm(item.text, item.font);
        const double width =
            item.wrap ? r.width() : (fullText ? textWidth : std::min(r.width(), textWidth));
        double left = r.left();
        if (item.align & Qt::AlignRight)
            left = r.right() - width;
        else if (item.align & Qt::AlignHCenter)
            left = r.left() + (r.width() - width) / 2;
        f.box = QRectF(left, r.top(), width, r.height());
        break;
    }
    case ElementKind::Picture:
    case ElementKind::Barcode:
    case ElementKind::QrCode:
        f.box = r;
        break;
    }
    if (!f.box.isEmpty())
        f.box.adjust(Slack, Slack, -Slack, -Slack);
    return f;
}

inline bool crosses(const QLineF& line, const QRectF& box) {
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF& e : edges)
        if (line.intersects(e, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// Two strokes overlap where they cross or meet short of their ends' slack.
inline bool crosses(const QLineF& a, const QLineF& b) {
    auto shortened = [](QLineF l) {
        if (l.length() <= 2 * Slack)
            return l;
        const QPointF step = (l.p2() - l.p1()) * (Slack / l.length());
        return QLineF(l.p1() + step, l.p2() - step);
    };
    return shortened(a).intersects(shortened(b), nullptr) == QLineF::BoundedIntersection;
}

inline bool overlap(const Footprint& a, const Footprint& b) {
    if (!a.box.isEmpty() && !b.box.isEmpty() && a.box.intersects(b.box))
        return true;
    for (const QLineF& l : a.stroke) {
        if (!b.box.isEmpty() && crosses(l, b.box))
            return true;
        for (const QLineF& m : b.stroke)
            if (crosses(l, m))
                return true;
    }
    for (const QLineF& l : b.stroke)
        if (!a.box.isEmpty() && crosses(l, a.box))
            return true;
    return false;
}

// "a / b" for every pair of items of the page that overlap.
inline QStringList overlapsOn(const LaidOutPage& page, bool fullText = false) {
    QList<Footprint> prints;
    for (const PageItem& i : page.items)
        prints << footprintOf(i, fullText);
    QStringList out;
    for (qsizetype i = 0; i < prints.size(); ++i)
        for (qsizetype j = i + 1; j < prints.size(); ++j)
            if (overlap(prints[i], prints[j]))
                out << page.items[i].name + QStringLiteral(" / ") + page.items[j].name;
    return out;
}

// The names of the texts that do not stay inside their rectangle, measured with their font:
// wider than it on one row, or wrapped into more rows than it holds.
inline QStringList overflowsOn(const LaidOutPage& page) {
    QStringList out;
    for (const PageItem& i : page.items)
        if (i.kind == ElementKind::Text && !textFits(i.text, i.font, i.rect.size(), i.wrap))
            out << i.name;
    return out;
}

// Also everything stays on the paper.
inline QStringList offThePaper(const LaidOutReport& r, const LaidOutPage& page) {
    const QRectF paper(QPointF(0, 0), r.paper.size);
    QStringList out;
    const QRectF within = paper.adjusted(-Slack, -Slack, Slack, Slack);
    for (const PageItem& i : page.items)
        if (!within.contains(i.rect.topLeft()) || !within.contains(i.rect.bottomRight()))
            out << i.name;
    return out;
}

// With TEKVO_PRINTOUTS naming a folder, every printout a test checks is kept there as a PDF, to
// be rendered and looked at: FOLDER/Suite.Test/NNNN[ what].pdf, numbered in the order checked.
// Returns a finding when the file cannot be written; empty otherwise.
inline QString keepPrintout(const LaidOutReport& r, const QString& what = {}) {
    const QString folder = qEnvironmentVariable("TEKVO_PRINTOUTS");
    if (folder.isEmpty())
        return {};
    static int kept = 0;
    QString test = QStringLiteral("checked");
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        test = QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') +
               QString::fromUtf8(info->name());
    QString file = QString::number(++kept).rightJustified(4, QLatin1Char('0'));
    if (!what.isEmpty())
        file += QLatin1Char(' ') + what;
    static const QRegularExpression unsafe(QStringLiteral("[\\s/\\\\:*?]+"));
    file.replace(unsafe, QStringLiteral("_"));
    const QDir dir(QDir(folder).filePath(test));
    QDir().mkpath(dir.path());
    return writePdf(r, dir.filePath(file + QStringLiteral(".pdf")));
}

// Every finding of the checks above over a whole report, one line each with its page
// ("page 2: overlap a / b", "page 1: overflow name", "page 1: off the paper logo").
inline QStringList findingsOf(const LaidOutReport& r) {
    QStringList out;
    if (r.pages.isEmpty())
        out << QStringLiteral("no page");
    for (qsizetype p = 0; p < r.pages.size(); ++p) {
        const QString page = QStringLiteral("page %1: ").arg(p + 1);
        for (const QString& o : overlapsOn(r.pages[p]))
            out << page + QStringLiteral("overlap ") + o;
        for (const QString& o : overflowsOn(r.pages[p]))
            out << page + QStringLiteral("overflow ") + o;
        for (const QString& o : offThePaper(r, r.pages[p]))
            out << page + QStringLiteral("off the paper ") + o;
    }
    return out;
}

// The findings as one text, empty when the report prints clean; the printout is kept when
// TEKVO_PRINTOUTS asks for it.
inline std::string problemsOf(const LaidOutReport& r) {
    QStringList out;
    if (const QString failed = keepPrintout(r); !failed.isEmpty())
        out << failed;
    out << findingsOf(r);
    return out.join(QLatin1Char('\n')).toStdString();
}

} // namespace LayoutOverlap
