#pragma once

#include "shopcore/foundation/prompter.h"

#include <QStringList>

// The benchmarks answer no questions: a question or message is kept, and a run that has any is
// a failed run.
class SilentPrompter : public Prompter {
public:
    void information(const QString& text) override { messages << text; }
    bool askYesNo(const QString& text) override { return information(text), false; }
    Answer askYesNoCancel(const QString& text) override {
        information(text);
        return Answer::Cancel;
    }
    std::optional<QString> input(const QString&, const QString& prompt, const QString&) override {
        information(prompt);
        return std::nullopt;
    }
    QStringList messages;
};
