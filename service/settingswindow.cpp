/*
 * Shows a SettingsForm as a Qt window, with line edits for the entries, combo boxes for the
 * choices, an optional logo label and five buttons. User edits flow from the widgets into the
 * form, and each button calls the matching form method. showRecord() then copies the form's values
 * and button states back into the widgets. The window owns its database connection and the form
 * built on it, and shows the design's closing message when it closes.
 */
#include "settingswindow.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/ui/closewindow.h"
#include "shopcore/ui/entryfactory.h"
#include "shopcore/ui/entrykeys.h"
#include "shopcore/ui/windowcontext.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Opens a connection for the window; if that throws, the message is shown and no window is made,
// so callers must handle nullptr.
QWidget* opened(SettingsFormDesign design, const WindowContext& c, const QString& purpose) {
    std::unique_ptr<Connection> connection;
    try {
        connection = std::make_unique<Connection>(c.alias, purpose);
    } catch (const StoreError& e) {
        c.prompter->information(UserMessage(e));
        return nullptr;
    }
    return new SettingsWindow(std::move(design), std::move(connection), *c.prompter, c.applySkin);
}

} // namespace

QWidget* SettingsWindow::createSettings(const WindowContext& c) {
    QWidget* w =
        opened(SettingsFormDesign::serviceSettings(), c, QStringLiteral("service_settings"));
    // The pointer is checked before use, so a failed connection just returns nullptr.
    if (auto* window = static_cast<SettingsWindow*>(w); window && c.state) {
        // The drawer of the return slips follows the saved setting for the rest of the run.
        ProgramState* state = c.state;
        window->setAfterSave([state](const SettingsForm& form) {
            state->serviceDrawerPort = form.text(QStringLiteral("COM_PORT")).trimmed().toInt();
        });
    }
    return w;
}

QWidget* SettingsWindow::createShopData(const WindowContext& c) {
    return opened(SettingsFormDesign::shopData(), c, QStringLiteral("service_shop"));
}

// With a parent the widget gets the Qt::Window flag, so it still opens as its own top-level
// window.
SettingsWindow::SettingsWindow(SettingsFormDesign design, std::unique_ptr<Connection> connection,
                               Prompter& prompter, SettingsForm::SkinApplier applySkin,
                               QWidget* parent)
    : QWidget(parent, parent ? Qt::Window : Qt::WindowFlags()), m_connection(std::move(connection)),
      m_prompter(prompter) {
    // The form takes this connection's database, so m_connection must be filled first, as the
    // initializer list does.
    m_form = std::make_unique<SettingsForm>(std::move(design), m_connection->db(), prompter,
                                            std::move(applySkin));
    const SettingsFormDesign& s = m_form->design();
    setWindowTitle(s.caption);
    auto* layout = new QVBoxLayout(this);
    // Entries on the left, choices on the right: the window fits a small screen.
    auto* columns = new QHBoxLayout;
    auto* form = new QFormLayout;
    auto* choices = new QFormLayout;
    columns->addLayout(form);
    columns->addLayout(choices);
    QList<QWidget*> order;
    for (const auto& e : s.entries) {
        auto* line = new QLineEdit(this);
        if (e.width > 0)
            line->setMaxLength(e.width);
        // Number entries get room for six characters; text entries get room for as many as their
        // width.
        EntryFactory::widenFor(line, e.number ? 6 : e.width);
        form->addRow(e.caption, line);
        m_entries.insert(e.field, line);
        order << line;
        const QString field = e.field;
        // textEdited fires only when the user types, not on setText in showRecord(), so filling
        // the fields does not write back into the form.
        connect(line, &QLineEdit::textEdited, this,
                [this, field](const QString& t) { m_form->set(field, t); });
    }
    for (const auto& c : s.choices) {
        auto* box = new QComboBox(this);
        box->addItems(c.labels);
        choices->addRow(c.caption, box);
        m_choices.insert(c.field, box);
        order << box;
        const QString field = c.field;
        // activated also fires only on a user choice; m_filling guards the form further while
        // showRecord() sets the indexes.
        connect(box, &QComboBox::activated, this, [this, field](int i) {
            if (!m_filling)
                m_form->setChoice(field, i);
        });
    }
    if (!s.logoField.isEmpty()) {
        m_logo = new QLabel(this);
        m_logo->setMinimumSize(120, 80);
        m_logo->setFrameShape(QFrame::Box);
        m_logo->setToolTip(QStringLiteral("คลิกเพื่อวางรูปจากคลิปบอร์ด ขณะแก้ไข"));
        choices->addRow(QStringLiteral("โลโก้"), m_logo);
        // A click pastes the clipboard image, which pasteLogo() accepts only while editing.
        EntryKeys::onClick(m_logo, [this] { pasteLogo(); });
    }
    EntryKeys::chain(order, true);
    layout->addLayout(columns);

    auto* buttons = new QHBoxLayout;
    m_edit = new QPushButton(QStringLiteral("แ&ก้ไข"), this);
    m_save = new QPushButton(QStringLiteral("บัน&ทึก"), this);
    m_cancel = new QPushButton(QStringLiteral("&ยกเลิก"), this);
    m_refresh = new QPushButton(QStringLiteral("Refresh"), this);
    m_close = new QPushButton(QStringLiteral("เ&ลิก"), this);
    for (QPushButton* b : {m_edit, m_save, m_cancel, m_refresh, m_close})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(m_edit, &QPushButton::clicked, this, [this] {
        m_form->edit();
        showRecord();
        // Focus moves to the design's first field only when that field is a line edit on this
        // window.
        if (QLineEdit* first = m_entries.value(m_form->design().focusOnEdit))
            first->setFocus();
    });
    connect(m_save, &QPushButton::clicked, this, [this] {
        // The after-save callback, such as the drawer port update, runs only when the save went
        // through; showRecord() follows either way.
        if (m_form->save() && m_saved)
            m_saved(*m_form);
        showRecord();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_form->cancel();
        showRecord();
    });
    connect(m_refresh, &QPushButton::clicked, this, [this] {
        m_form->refresh();
        showRecord();
    });
    connect(m_close, &QPushButton::clicked, this, [this] { closeWindowOf(this); });
    // If the first read fails, the window still opens, with empty fields.
    m_form->open();
    showRecord();
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::showRecord() {
    // m_filling stays set while the widgets are filled, so choice signals do not reach the form.
    m_filling = true;
    const bool editing = m_form->isEditing();
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        it.value()->setText(m_form->text(it.key()));
        it.value()->setReadOnly(!editing);
    }
    for (auto it = m_choices.cbegin(); it != m_choices.cend(); ++it) {
        // A choice index of -1 leaves the combo box with no selection.
        it.value()->setCurrentIndex(m_form->choice(it.key()));
        it.value()->setEnabled(editing);
    }
    if (m_logo) {
        QPixmap picture;
        // Empty or unreadable data leaves the pixmap null, which clears the label.
        picture.loadFromData(m_form->logo());
        m_logo->setPixmap(picture.isNull() ? QPixmap()
                                           : picture.scaled(m_logo->size(), Qt::KeepAspectRatio));
    }
    m_filling = false;
    showButtons();
}

void SettingsWindow::showButtons() {
    const SettingsForm::Buttons b = m_form->buttons();
    m_edit->setEnabled(b.edit);
    m_save->setEnabled(b.save);
    m_cancel->setEnabled(b.cancel);
    m_refresh->setEnabled(b.refresh);
    m_close->setEnabled(b.close);
}

void SettingsWindow::pasteLogo() {
    if (!m_form->isEditing())
        return;
    // Without an image on the clipboard nothing changes.
    const QImage image = QApplication::clipboard()->image();
    if (image.isNull())
        return;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is stored as PNG bytes, whatever its format on the clipboard.
    image.save(&buffer, "PNG");
    m_form->setLogo(bytes);
    showRecord();
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    // The message is shown on every close, whether or not anything was edited, and the close is
    // always accepted.
    if (!m_form->design().closingMessage.isEmpty())
        m_prompter.information(m_form->design().closingMessage);
    event->accept();
}
