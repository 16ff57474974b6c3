#include "entryfactory.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace EntryFactory {

QWidget* create(const RegisterEntry& entry, int maxLength, QWidget* parent) {
    QWidget* w = nullptr;
    if (entry.kind == EntryKind::Choice) {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems(entry.choices);
        if (maxLength > 0)
            box->lineEdit()->setMaxLength(maxLength);
        w = box;
    } else {
        auto* line = new QLineEdit(parent);
        if (entry.kind == EntryKind::DateText)
            maskDate(line);
        else if (maxLength > 0)
            line->setMaxLength(maxLength);
        if (entry.kind == EntryKind::Number)
            line->setAlignment(Qt::AlignRight);
        w = line;
    }
    w->setObjectName(entry.field);
    return w;
}

QLineEdit* lineOf(QWidget* entry) {
    if (auto* box = qobject_cast<QComboBox*>(entry))
        return box->lineEdit();
    return qobject_cast<QLineEdit*>(entry);
}

QString text(QWidget* entry) {
    QLineEdit* line = lineOf(entry);
    if (!line)
        return {};
    // A masked entry keeps its blanks: "  /  /    " is the empty date text.
    return line->inputMask().isEmpty() ? line->text() : line->displayText();
}

void setText(QWidget* entry, const QString& text, int maxLength) {
    QLineEdit* line = lineOf(entry);
    if (!line)
        return;
    // A stored text longer than what may be typed (written by another program) is shown
    // whole, never cut: cutting a code would change the record's key on the next save.
    if (maxLength > 0 && line->inputMask().isEmpty())
        line->setMaxLength(qMax(maxLength, int(text.size())));
    if (auto* box = qobject_cast<QComboBox*>(entry)) {
        box->setCurrentIndex(box->findText(text));
        box->setEditText(text);
    } else {
        line->setText(text);
    }
}

void setEditable(QWidget* entry, bool editable) {
    if (auto* box = qobject_cast<QComboBox*>(entry))
        box->setEnabled(editable);
    else if (QLineEdit* line = lineOf(entry))
        line->setReadOnly(!editable);
}

void widenFor(QLineEdit* line, int characters) {
    constexpr int Fewest = 4;
    constexpr int Most = 40;
    const int shown = characters > 0 ? std::clamp(characters, Fewest, Most) : Most;
    line->setMinimumWidth(line->fontMetrics().horizontalAdvance(QLatin1Char('0')) * shown +
                          2 * line->fontMetrics().horizontalAdvance(QLatin1Char(' ')) + 8);
}

void maskDate(QLineEdit* line, bool blankAllowed) {
    // '0' takes a digit when typed, '9' insists on it; the blank is a space either way.
    line->setInputMask(blankAllowed ? QStringLiteral("00/00/0000; ")
                                    : QStringLiteral("99/99/9999; "));
}

QLineEdit* dateEntry(const QString& name, QWidget* parent, bool blankAllowed) {
    auto* line = new QLineEdit(parent);
    line->setObjectName(name);
    maskDate(line, blankAllowed);
    line->setFixedWidth(line->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return line;
}

} // namespace EntryFactory
