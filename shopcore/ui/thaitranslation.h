#pragma once

class QCoreApplication;

// Puts Qt's own dialogs into Thai ("ใช่", "ไม่ใช่", "ยกเลิก", the file and print dialogs).
// Every program calls it once, right after creating its application object.
void InstallThaiTranslation(QCoreApplication& app);
