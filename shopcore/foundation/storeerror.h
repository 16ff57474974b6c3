#pragma once

#include <QString>
#include <stdexcept>

// A failure of the data layer: what was being done and the engine's own message.
class StoreError : public std::runtime_error {
public:
    enum class Kind { Engine, TooWide, DuplicateKey, Locked, Unreachable, Refused };

    StoreError(Kind kind, QString where, QString message)
        : std::runtime_error((where + QStringLiteral(": ") + message).toStdString()), m_kind(kind),
          m_where(std::move(where)), m_message(std::move(message)) {}

    // An error the engine reported: its own text and native code (SQLite's result code,
    // PostgreSQL's SQLSTATE), which UserMessage reads to name the likely cause.
    static StoreError fromEngine(Kind kind, QString where, QString text, QString nativeCode) {
        StoreError e(kind, std::move(where), std::move(text));
        e.m_fromEngine = true;
        e.m_nativeCode = std::move(nativeCode);
        return e;
    }

    Kind kind() const { return m_kind; }
    const QString& where() const { return m_where; }
    // The message for the user (Thai for our own checks, the engine's text otherwise).
    // What a user is shown is UserMessage(error), which puts a Thai sentence above engine text.
    const QString& message() const { return m_message; }
    bool isFromEngine() const { return m_fromEngine; }
    const QString& nativeCode() const { return m_nativeCode; }

private:
    Kind m_kind;
    QString m_where;
    QString m_message;
    bool m_fromEngine = false;
    QString m_nativeCode;
};
