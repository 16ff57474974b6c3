#pragma once

#include <QObject>

// Told by a settings window when it has saved, so that every window open in the program reads
// the settings again (the tax rates, the prefixes, PromptPay, the slip roll) without a restart.
class SettingsNotice : public QObject {
    Q_OBJECT
public:
    void tellSaved() { emit saved(); }

signals:
    void saved();
};
