/*
 * Turns typed passwords into libsodium password-hash strings and checks typed text against a
 * stored value, which may be such a hash, the must-set-new marker or plain carried-over text.
 */
#include "passwordhash.h"
#include "storeerror.h"

#include <sodium.h>

namespace {

void ensureSodium() {
    // sodium_init returns a negative value only on failure, and calling it again after a success
    // does no harm, so each entry point calls it.
    if (sodium_init() < 0)
        throw StoreError(StoreError::Kind::Engine, QStringLiteral("PasswordHash"),
                         QStringLiteral("ไม่สามารถเริ่มระบบเข้ารหัสผ่านได้"));
}

} // namespace

namespace PasswordHash {

QString hash(const QString& typed) {
    ensureSodium();
    const QByteArray bytes = typed.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // The result is a NUL-terminated ASCII string inside out, which fromLatin1 reads up to the
    // NUL; a nonzero return throws instead.
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw StoreError(StoreError::Kind::Engine, QStringLiteral("PasswordHash::hash"),
                         QStringLiteral("หน่วยความจำไม่พอสำหรับเข้ารหัสผ่าน"));
    return QString::fromLatin1(out);
}

bool isHash(const QString& stored) {
    return stored.startsWith(QLatin1String("$argon2id$")) ||
           stored.startsWith(QLatin1String("$argon2i$"));
}

bool matches(const QString& stored, const QString& typed) {
    // The marker is checked first, so it opens only for an empty entry and is never compared as
    // text.
    if (mustSetNew(stored))
        return typed.isEmpty();
    if (!isHash(stored))
        return stored == typed;
    ensureSodium();
    const QByteArray hashText = stored.toLatin1();
    const QByteArray bytes = typed.toUtf8();
    return crypto_pwhash_str_verify(hashText.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

} // namespace PasswordHash
