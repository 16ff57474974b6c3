#pragma once

#include "storeerror.h"

#include <any>

// A new record's save whose COMMIT got no answer (the connection went at that moment): the
// server may have stored it or not. It carries the number the save wrote and the record as the
// store wrote it (with its number, flags and line identities), so that whether it is stored can
// be asked on a new connection before anything is saved again: saving it again without asking
// could store it twice.
class SaveOutcomeUnknown : public StoreError {
public:
    template <class Written>
    SaveOutcomeUnknown(const StoreError& cause, QString number, Written written)
        : StoreError(cause), m_number(std::move(number)), m_written(std::move(written)) {}

    const QString& number() const { return m_number; }
    // The record as written; Written is the type the store threw it with.
    template <class Written> const Written& written() const {
        return std::any_cast<const Written&>(m_written);
    }

private:
    QString m_number;
    std::any m_written;
};
