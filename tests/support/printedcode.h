#pragma once

#include "shopcore/print/pdfexport.h"
#include "shopcore/print/reportlayouter.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

// Reads the QR code printed on the first page of a report back, from the page written to PDF
// and rendered as a printer would get it (poppler's pdftoppm and zbar's zbarimg).
namespace PrintedCode {

inline bool canDecode() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
}

inline QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return p.readAllStandardOutput();
}

// The decoded text, or empty when the page carries no readable code.
inline QString decodedFrom(const LaidOutReport& report) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    if (!writePdf(report, pdf).isEmpty())
        return {};
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("200"),
         QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"),
         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
         dir.filePath(QStringLiteral("page"))});
    return QString::fromLatin1(
               run(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"),
                                               dir.filePath(QStringLiteral("page.png"))}))
        .trimmed();
}

} // namespace PrintedCode
