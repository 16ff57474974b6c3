/*
 * Turns a report's trimmed document number, or else its title, into a file name with unsafe
 * characters as "-", and "report" when both are empty.
 */
#include "printfilename.h"

#include "laidoutreport.h"

#include <QRegularExpression>

QString printFileName(const LaidOutReport& report) {
    QString name = report.documentNumber.trimmed();
    if (name.isEmpty())
        name = report.title.trimmed();
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    name.replace(unsafe, QStringLiteral("-"));
    if (name.isEmpty())
        name = QStringLiteral("report");
    return name;
}
