#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Every question or message a workflow puts to the user goes through a Prompter, so that
// screens show real message boxes and tests answer from a script.
class Prompter {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Prompter() = default;
    // Information box with one OK button.
    virtual void information(const QString& text) = 0;
    // Yes/No box; true for Yes.
    virtual bool askYesNo(const QString& text) = 0;
    virtual Answer askYesNoCancel(const QString& text) = 0;
    // The same questions in a box with a caption of their own ("บันทึก", "พิมพ์") instead of
    // the program's title; a prompter without captions asks them as above.
    virtual bool askYesNoCaptioned(const QString& caption, const QString& text) {
        Q_UNUSED(caption);
        return askYesNo(text);
    }
    virtual Answer askYesNoCancelCaptioned(const QString& caption, const QString& text) {
        Q_UNUSED(caption);
        return askYesNoCancel(text);
    }
    // Input box; nullopt when cancelled.
    virtual std::optional<QString> input(const QString& title, const QString& prompt,
                                         const QString& initial) = 0;
};
