#pragma once

class QLineEdit;
class QString;

// Sets a field's text from the workflow without disturbing the cursor of an unchanged text,
// and without the field reporting it as typed.
void showText(QLineEdit* edit, const QString& text);
