/*
 * Builds a settings window from a SettingsFormDesign and runs it through a SettingsForm on the
 * window's own connection. The design's entries become line edits in a form layout, and its
 * choices become radio-button groups or combo boxes. An optional logo field becomes a picture that
 * can be clicked to paste into. Each widget forwards user input to the form by field name.
 * showRecord redraws every widget from the form with m_filling set, so those programmatic changes
 * are not sent back, and showButtons mirrors the form's button states. create() opens the
 * connection and the form and returns nullptr if either fails.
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

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace SettingsView {

// Returns the clipboard's image encoded as PNG bytes, or empty bytes when the clipboard holds no
// image. pasteLogo treats empty bytes as nothing to paste.
QByteArray clipboardPicture() {
    const QImage image = QApplication::clipboard()->image();
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Bytes that do not load as a picture, including empty ones, clear the pixmap and show the given
// text. A valid picture is scaled to the frame less 4 pixels each way with its aspect kept, so a
// 120 by 80 frame shows at most 116 by 76.
void showLogo(QLabel* frame, const QByteArray& imageFile, const QString& empty) {
    QPixmap picture;
    picture.loadFromData(imageFile);
    if (picture.isNull()) {
        frame->setPixmap(QPixmap());
        frame->setText(empty);
        return;
    }
    frame->setPixmap(
        picture.scaled(frame->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void showChoice(QButtonGroup* group, int index, bool editing) {
    // No button is checked for a stored value that is none of the choices.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons()) {
        b->setChecked(group->id(b) == index);
        b->setEnabled(editing);
    }
    group->setExclusive(true);
}

} // namespace SettingsView

// The connection is opened first, and a StoreError is told through the prompter and returns
// nullptr. The window stays in a unique_ptr until the form opens, so a failed open() frees both
// the window and its connection. On success the caller takes the raw pointer.
SettingsWindow* SettingsWindow::create(SettingsFormDesign design, const WindowContext& c) {
    std::unique_ptr<Connection> connection;
    try {
        connection = std::make_unique<Connection>(c.alias, design.connectionName);
    } catch (const StoreError& e) {
        c.prompter->information(UserMessage(e));
        return nullptr;
    }
    auto window = std::make_unique<SettingsWindow>(std::move(design), std::move(connection),
                                                   *c.prompter, c.applySkin);
    // c.state may be null, in which case no save notice is wired.
    if (c.state)
        window->m_notice = c.state->settingsSaved;
    return window->m_form->open() ? window.release() : nullptr;
}

SettingsWindow::SettingsWindow(SettingsFormDesign design, std::unique_ptr<Connection> connection,
                               Prompter& prompter, SettingsForm::SkinApplier applySkin,
                               QWidget* parent)
    : QWidget(parent, parent ? Qt::Window : Qt::WindowFlags()), m_connection(std::move(connection)),
      m_prompter(prompter) {
    // The form is made in the body, after m_connection has been set, because it needs that
    // connection's database.
    m_form = std::make_unique<SettingsForm>(std::move(design), m_connection->db(), prompter,
                                            std::move(applySkin));
    const SettingsFormDesign& s = m_form->design();
    setWindowTitle(s.caption);
    auto* layout = new QVBoxLayout(this);
    // Entries on the left, choices on the right: the window fits a small screen.
    auto* columns = new QHBoxLayout;
    auto* form = new QFormLayout;
    auto* choices = new QGridLayout;
    columns->addLayout(form, 1);
    columns->addLayout(choices, 1);
    // row is the current form line. An entry marked besidePrevious joins it, with its caption as a
    // plain label, while any other entry starts a new line. The first entry always starts one,
    // since row is still null then.
    QHBoxLayout* row = nullptr;
    for (const auto& e : s.entries) {
        auto* line = new QLineEdit(this);
        line->setObjectName(e.field);
        // A positive design width caps the typed length, while zero or less leaves it unlimited.
        // Number entries are sized for 6 characters whatever their width.
        if (const int width = s.width(e); width > 0)
            line->setMaxLength(width);
        EntryFactory::widenFor(line, e.number ? 6 : s.width(e));
        if (e.besidePrevious && row) {
            row->addWidget(new QLabel(e.caption, this));
        } else {
            row = new QHBoxLayout;
            form->addRow(e.caption, row);
        }
        // Entries wider than 8 stretch to fill their line, and narrower ones keep their own size.
        row->addWidget(line, s.width(e) > 8 ? 1 : 0);
        m_entries.insert(e.field, line);
        const QString field = e.field;
        connect(line, &QLineEdit::textEdited, this,
                [this, field](const QString& t) { m_form->set(field, t); });
        // Only a design with leaveProblem checks fields on leaving, and only while the form is
        // editing. The lambda returns true whatever leave() found.
        if (s.leaveProblem)
            EntryKeys::onLeave(line, [this, line, field] {
                if (m_form->isEditing())
                    m_form->leave(field, line->text());
                return true; // told, but kept
            });
    }
    QList<QWidget*> choiceOrder;
    // perRow is at least 1, so a zero or negative choiceColumns puts one group per row. With 2 per
    // row, five groups take rows 0,0,1,1,2 and columns 0,1,0,1,0.
    const int perRow = qMax(1, s.choiceColumns);
    for (int i = 0; i < s.choices.size(); ++i) {
        const SettingsFormDesign::Choice& c = s.choices[i];
        if (s.choicesAsButtons) {
            choices->addWidget(buildChoice(c), i / perRow, i % perRow);
            continue;
        }
        // As combo boxes, each choice takes its own grid row, with its label in column 0 and the
        // list in column 1. Only these lists join the Enter chain.
        auto* box = new QComboBox(this);
        box->setObjectName(c.field);
        box->addItems(c.labels);
        choices->addWidget(new QLabel(c.caption, this), i, 0);
        choices->addWidget(box, i, 1);
        m_lists.insert(c.field, box);
        choiceOrder << box;
        const QString field = c.field;
        // activated fires only on user picks; the m_filling check also keeps redraws from reaching
        // the form.
        connect(box, &QComboBox::activated, this, [this, field](int index) {
            if (!m_filling)
                m_form->setChoice(field, index);
        });
    }
    if (!s.logoField.isEmpty()) {
        m_logo = new QLabel(this);
        m_logo->setObjectName(QStringLiteral("logoPicture"));
        m_logo->setMinimumSize(120, 80);
        m_logo->setFrameShape(QFrame::Box);
        m_logo->setAlignment(Qt::AlignCenter);
        m_logo->setToolTip(QStringLiteral("คลิกเพื่อวางรูปจากคลิปบอร์ด ขณะแก้ไข"));
        // The logo goes on the row after the choices. For button groups that is the number of rows
        // used, rounded up, so five groups at 2 per row put it on row 3. For lists it is one row
        // per choice.
        const int row = s.choicesAsButtons ? (int(s.choices.size()) + perRow - 1) / perRow
                                           : int(s.choices.size());
        choices->addWidget(new QLabel(QStringLiteral("โลโก้"), this), row, 0);
        choices->addWidget(m_logo, row, 1);
        EntryKeys::onClick(m_logo, [this] { pasteLogo(); });
    }
    // An empty stretching row after the last one keeps the choices at the top.
    choices->setRowStretch(choices->rowCount(), 1);
    // Enter moves on in the design's order; where it has no next entry it stays. The lists
    // follow the entries.
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        const QString next = s.nextOnEnter(it.key());
        QWidget* target = m_entries.value(next);
        // When Enter would wrap from an entry back to the first entry and there are lists, it goes
        // to the first list instead, so the lists come after the entries.
        if (!choiceOrder.isEmpty() && s.enterWraps && next == s.entries.first().field)
            target = choiceOrder.first();
        EntryKeys::onEnter(it.value(), [target] {
            if (target)
                target->setFocus();
        });
    }
    if (!choiceOrder.isEmpty()) {
        // With wrapping on, the first entry is appended after the lists so that the chain leads
        // back to it. The isEmpty check guards first().
        if (s.enterWraps && !s.entries.isEmpty())
            choiceOrder << m_entries.value(s.entries.first().field);
        EntryKeys::chain(choiceOrder, false);
    }
    layout->addLayout(columns);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_edit = new QPushButton(QStringLiteral("แ&ก้ไข"), this);
    m_save = new QPushButton(QStringLiteral("บัน&ทึก"), this);
    m_cancel = new QPushButton(QStringLiteral("&ยกเลิก"), this);
    EntryKeys::cancels(m_cancel);
    m_refresh = new QPushButton(QStringLiteral("Refresh"), this);
    m_close = new QPushButton(QStringLiteral("เ&ลิก"), this);
    m_edit->setObjectName(QStringLiteral("editButton"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_refresh->setObjectName(QStringLiteral("refreshButton"));
    m_close->setObjectName(QStringLiteral("closeButton"));
    for (QPushButton* b : {m_edit, m_save, m_cancel, m_refresh, m_close}) {
        b->setAutoDefault(true);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    // Focus goes to the design's focusOnEdit entry. A field name that matches no entry leaves the
    // focus where it is.
    connect(m_edit, &QPushButton::clicked, this, [this] {
        m_form->edit();
        showRecord();
        if (QLineEdit* first = m_entries.value(m_form->design().focusOnEdit))
            first->setFocus();
    });
    // On success, the m_saved callback and the shared notice run before the redraw. On failure,
    // only the redraw runs, showing the form's state after the refused save.
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (m_form->save()) {
            if (m_saved)
                m_saved(*m_form);
            if (m_notice)
                m_notice->tellSaved(); // the open windows follow at once
        }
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
    m_form->open();
    showRecord();
}

SettingsWindow::~SettingsWindow() = default;

// Radio ids are the label indexes from 0, which are the values passed to setChoice and read back
// through showChoice. The QButtonGroup is parented to the box and freed with it, and m_buttons
// keeps the group by field.
QWidget* SettingsWindow::buildChoice(const SettingsFormDesign::Choice& c) {
    auto* box = new QGroupBox(c.caption, this);
    box->setObjectName(c.field);
    auto* group = new QButtonGroup(box);
    auto* row = new QHBoxLayout(box);
    for (int i = 0; i < c.labels.size(); ++i) {
        auto* b = new QRadioButton(c.labels[i], box);
        group->addButton(b, i);
        row->addWidget(b);
    }
    row->addStretch();
    const QString field = c.field;
    connect(group, &QButtonGroup::idClicked, this, [this, field](int id) {
        if (!m_filling)
            m_form->setChoice(field, id);
    });
    m_buttons.insert(c.field, group);
    return box;
}

// When the form is not editing, entries become read-only and the lists and radio buttons are
// disabled. m_filling stays set until every widget is filled, so none of these writes reach the
// form.
void SettingsWindow::showRecord() {
    m_filling = true;
    const bool editing = m_form->isEditing();
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it) {
        it.value()->setText(m_form->text(it.key()));
        it.value()->setReadOnly(!editing);
    }
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it) {
        it.value()->setCurrentIndex(m_form->choice(it.key()));
        it.value()->setEnabled(editing);
    }
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        SettingsView::showChoice(it.value(), m_form->choice(it.key()), editing);
    if (m_logo)
        SettingsView::showLogo(m_logo, m_form->logo());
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

// Clicks while the form is not editing are ignored, and so is a clipboard without an image. Only
// otherwise is the form changed and redrawn.
void SettingsWindow::pasteLogo() {
    if (!m_form->isEditing())
        return;
    if (const QByteArray picture = SettingsView::clipboardPicture(); !picture.isEmpty()) {
        m_form->setLogo(picture);
        showRecord();
    }
}

// A design with a closingMessage shows it on every close. The close is always accepted, whatever
// state the form is in.
void SettingsWindow::closeEvent(QCloseEvent* event) {
    if (!m_form->design().closingMessage.isEmpty())
        m_prompter.information(m_form->design().closingMessage);
    event->accept();
}
