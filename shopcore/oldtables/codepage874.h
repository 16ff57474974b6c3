#pragma once

#include <QByteArrayView>
#include <QString>

// Thai text of the old tables: the Windows Thai code page 874, which is TIS-620 with the
// Windows extras in 0x80-0xA0 (euro sign, ellipsis, curly quotes, bullet, dashes, no-break
// space). Bytes the code page leaves undefined become U+FFFD.
namespace CodePage874 {

QString decode(QByteArrayView bytes);
// True when the bytes hold a Thai letter (0xA1-0xFB) of the code page.
bool hasThai(QByteArrayView bytes);

} // namespace CodePage874
