#pragma once

#include "shopcore/documents/receiptprintersetup.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "เครื่องพิมพ์ใบเสร็จ": the station's receipt printer, its line, head, feed, cut and drawer.
class ReceiptPrinterWindow : public QWidget {
public:
    ReceiptPrinterWindow(std::unique_ptr<ReceiptPrinterSetup> setup, QWidget* parent = nullptr);
    ~ReceiptPrinterWindow() override;

    ReceiptPrinterSetup& setup() { return *m_setup; }
    QComboBox* connectionBox() const { return m_connection; }
    QLineEdit* deviceEdit() const { return m_device; }
    QLineEdit* serialEdit() const { return m_serial; }
    QComboBox* baudBox() const { return m_baud; }
    QLineEdit* hostEdit() const { return m_host; }
    QSpinBox* portSpin() const { return m_port; }
    QComboBox* dotsBox() const { return m_dots; }
    QSpinBox* feedSpin() const { return m_feed; }
    QComboBox* cutBox() const { return m_cut; }
    QCheckBox* drawerCheck() const { return m_drawer; }
    QComboBox* pinBox() const { return m_pin; }
    QSpinBox* pulseSpin() const { return m_pulse; }
    QLabel* speedNote() const { return m_note; }
    QPushButton* testButton() const { return m_test; }
    QPushButton* saveButton() const { return m_save; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void fill(const ReceiptPrinterSettings& s);
    void take();         // the controls into the settings
    void updateStates(); // what is enabled for the line chosen, and the note

    std::unique_ptr<ReceiptPrinterSetup> m_setup;
    QComboBox* m_connection;
    QLineEdit* m_device;
    QLineEdit* m_serial;
    QComboBox* m_baud;
    QLineEdit* m_host;
    QSpinBox* m_port;
    QComboBox* m_dots;
    QSpinBox* m_feed;
    QComboBox* m_cut;
    QCheckBox* m_drawer;
    QComboBox* m_pin;
    QSpinBox* m_pulse;
    QLabel* m_note;
    QPushButton* m_test;
    QPushButton* m_save;
    QPushButton* m_close;
    bool m_showing = false;
};

// The window with its setup, the test slip printed on the receipt printer; the prompter must
// outlive it.
ReceiptPrinterWindow* createReceiptPrinterWindow(Prompter& prompter);
