/*
 * Implements the prompter with modal Qt message boxes and input dialogs over m_parent. The
 * uncaptioned questions call the captioned ones with the application's display name as their
 * caption, so every box reads alike.
 */
#include "messageboxprompter.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {
QString title() {
    return QApplication::applicationDisplayName();
}
} // namespace

void MessageBoxPrompter::information(const QString& text) {
    QMessageBox::information(m_parent, title(), text);
}

bool MessageBoxPrompter::askYesNo(const QString& text) {
    return askYesNoCaptioned(title(), text);
}

Prompter::Answer MessageBoxPrompter::askYesNoCancel(const QString& text) {
    return askYesNoCancelCaptioned(title(), text);
}

bool MessageBoxPrompter::askYesNoCaptioned(const QString& caption, const QString& text) {
    // Yes is the default button, so pressing Enter answers yes.
    return QMessageBox::question(m_parent, caption, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Yes) == QMessageBox::Yes;
}

Prompter::Answer MessageBoxPrompter::askYesNoCancelCaptioned(const QString& caption,
                                                             const QString& text) {
    switch (QMessageBox::question(m_parent, caption, text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Cancel, and any other result the box returns, counts as cancel.
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> MessageBoxPrompter::input(const QString& caption, const QString& prompt,
                                                 const QString& initial) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(m_parent, caption, prompt, QLineEdit::Normal, initial, &ok);
    // ok is false when the dialog is cancelled; nullopt keeps that apart from confirming an empty
    // text.
    if (!ok)
        return std::nullopt;
    return text;
}
