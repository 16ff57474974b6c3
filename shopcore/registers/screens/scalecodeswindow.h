#pragma once

#include "shopcore/registers/scalecodesworkflow.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/ui/windowcontext.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QTableWidget;

// The scales' codes window: the layouts of the EAN-13 codes the shop's scales print, one a row.
class ScaleCodesWindow : public QWidget {
    Q_OBJECT
public:
    // Opens the layouts through the window's own connection; StoreError when unreachable.
    explicit ScaleCodesWindow(const WindowContext& context, QWidget* parent = nullptr);
    ~ScaleCodesWindow() override;

    QTableWidget* grid() const { return m_grid; }
    QLabel* exampleLabel() const { return m_example; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* closeButton() const { return m_close; }

private:
    void showRows();
    void showRow(int row);
    void showExample();

    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<ScaleCodesWorkflow> m_flow;
    QTableWidget* m_grid = nullptr;
    QLabel* m_example = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_close = nullptr;
    bool m_filling = false;
};
