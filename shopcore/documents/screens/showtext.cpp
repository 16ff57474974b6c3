/*
 * Sets a line edit's text quietly, and only when it differs.
 */
#include "showtext.h"

#include <QLineEdit>
#include <QSignalBlocker>

void showText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) {
        const QSignalBlocker block(edit);
        edit->setText(text);
    }
}
