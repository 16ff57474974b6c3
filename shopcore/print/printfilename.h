#pragma once

#include <QString>

struct LaidOutReport;

// The name a printed report proposes for its file: its document number, else its title, with
// no character a file name cannot hold ("ใบเสร็จรับเงิน/ใบกำกับภาษี" must not name a folder).
QString printFileName(const LaidOutReport& report);
