#pragma once

#include "shopcore/service/serviceslips.h"

#include <QSqlDatabase>

class Prompter;
class QWidget;

// Where the repair program's windows print: each reads what it prints at that moment, lays it
// out and opens the preview (window-modal, from which the user prints or saves a PDF). Failures
// reach the user through the prompter and give false; none throws.
namespace ServicePrints {

// What the slip commands say when the setting names no layout (PAPER or PAPER1 not 1 to 4).
inline const QString NoReceiptLayout =
    QStringLiteral("ยังไม่ได้เลือกแบบฟอร์มใบรับซ่อม (แบบที่ 1 - 4) ที่ ระบบการทำงาน ... จึงไม่มีการพิมพ์");
inline const QString NoReturnLayout =
    QStringLiteral("ยังไม่ได้เลือกแบบฟอร์มใบคืน (แบบที่ 1 - 4) ที่ ระบบการทำงาน ... จึงไม่มีการพิมพ์");

// The receipt slip (PAPER) or the return slip (PAPER1) of the job; on the station's receipt
// printer when it has one, without the preview.
bool previewJobSlip(QWidget* parent, Prompter& prompter, const QSqlDatabase& db,
                    const QString& servNo, bool receipt);
// The parts withdrawal list of the job, with its lines as given.
bool previewWithdrawalList(QWidget* parent, Prompter& prompter, const QSqlDatabase& db,
                           const QString& servNo, const QList<ServiceLine>& lines);
bool previewQuotation(QWidget* parent, Prompter& prompter, const QuotationSlipData& data);

} // namespace ServicePrints
