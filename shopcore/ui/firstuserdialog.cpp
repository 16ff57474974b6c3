/*
 * Asks for the first administrator of a store that has no users yet. askIfNeeded opens its own
 * connection, asks FirstUserWorkflow whether a first user is needed and only then shows the dialog
 * modally. The dialog collects a login name, a title and the password typed twice, and passes all
 * four to FirstUserWorkflow::create. It closes only when create answers true, so a refused entry
 * leaves the dialog open for correction.
 */
#include "firstuserdialog.h"
#include "entrykeys.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/firstuserworkflow.h"
#include "shopcore/foundation/passwordhash.h"
#include "shopcore/foundation/storeerror.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

FirstUserDialog::FirstUserDialog(const QSqlDatabase& db, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_db(db), m_prompter(prompter), m_loginName(new QLineEdit(this)),
      m_title(new QLineEdit(this)), m_password(new QLineEdit(this)), m_again(new QLineEdit(this)) {
    setWindowTitle(QStringLiteral("ผู้ดูแลระบบคนแรก"));
    m_loginName->setMaxLength(16);
    m_title->setMaxLength(40);
    // Both password entries share the hash's typing limit and hide what is typed.
    for (QLineEdit* e : {m_password, m_again}) {
        e->setMaxLength(PasswordHash::MaxTyped);
        e->setEchoMode(QLineEdit::Password);
    }
    auto* intro = new QLabel(QStringLiteral("ฐานข้อมูลนี้ยังไม่มีผู้ใช้งาน\n"
                                            "กรุณากำหนดผู้ดูแลระบบคนแรก (ระดับ 1 Admin) "
                                            "เพื่อใช้ Login เข้าทำงาน"),
                             this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("User Name"), m_loginName);
    form->addRow(QStringLiteral("ชื่อตำแหน่ง"), m_title);
    form->addRow(QStringLiteral("Password"), m_password);
    form->addRow(QStringLiteral("Password (อีกครั้ง)"), m_again);

    auto* buttons = new QDialogButtonBox(this);
    m_save = buttons->addButton(QStringLiteral("บันทึก"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("ยกเลิก"), QDialogButtonBox::RejectRole);
    // Save goes through create rather than straight to accept, so the dialog stays open when the
    // workflow refuses the entry.
    connect(buttons, &QDialogButtonBox::accepted, this, &FirstUserDialog::create);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Enter moves down the entries and, in the second password, saves: a keyboard user never
    // has to find the button.
    EntryKeys::chain({m_loginName, m_title, m_password, m_again}, false);
    // chain is built without wrap, so the second password has no Enter link of its own and this
    // hook is its only Enter action.
    EntryKeys::onEnter(m_again, [this] { create(); });
    m_loginName->setFocus();
}

void FirstUserDialog::create() {
    // A new workflow is built on each attempt from the stored database handle and prompter.
    FirstUserWorkflow flow(m_db, m_prompter);
    if (flow.create(m_loginName->text(), m_title->text(), m_password->text(), m_again->text()))
        accept();
}

void FirstUserDialog::askIfNeeded(const AliasEntry& alias, Prompter& prompter) {
    try {
        // The connection is a local, so it lasts for the check and the modal dialog and goes when
        // the function returns.
        Connection connection(alias, QStringLiteral("first_user"));
        if (!FirstUserWorkflow(connection.db(), prompter).needed())
            return;
        FirstUserDialog dialog(connection.db(), prompter);
        // exec blocks until the user saves successfully or cancels; either way the function then
        // returns with no result.
        dialog.exec();
    } catch (const StoreError&) {
        // The main window opens the store next and shows the engine's message.
    }
}
