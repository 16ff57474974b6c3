/*
 * Drives the price-levels window. open() and refresh() read the record into entry texts, edit() or
 * typing switches to editing, leave() and save() check the texts, and save() writes through the
 * guarded store. m_stored keeps what the texts were filled from, so the guarded write can tell
 * whether another station saved in the meantime.
 */
#include "pricelevelsworkflow.h"
#include "numberfield.h"
#include "pricelevelstore.h"

#include "shopcore/foundation/editguard.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"

PriceLevelsWorkflow::PriceLevelsWorkflow(const QSqlDatabase& db, Prompter& prompter)
    : m_db(db), m_prompter(prompter) {}

QString PriceLevelsWorkflow::incompleteMessage() {
    return QStringLiteral("ข้อมูลไม่ครบ ไม่สามารถบันทึกได้");
}

// Replaces both the texts and the comparison baseline and ends editing; both open() and a Changed
// save come through here.
void PriceLevelsWorkflow::show(const QList<QVariant>& stored) {
    m_stored = stored;
    m_texts.clear();
    for (const QVariant& v : stored)
        m_texts << NumberField::show(v);
    m_editing = false;
}

bool PriceLevelsWorkflow::open() {
    try {
        show(PriceLevelStore::read(m_db));
        return true;
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
}

PriceLevelsWorkflow::Buttons PriceLevelsWorkflow::buttons() const {
    // The order matches Buttons: edit, close and refresh while viewing; cancel and save while
    // editing.
    return {!m_editing, m_editing, m_editing, !m_editing, !m_editing};
}

void PriceLevelsWorkflow::edit() {
    // Another station may have saved the levels since they were read: editing starts from
    // what is stored now, and the save compares with that.
    if (m_editing || !open())
        return;
    m_editing = true;
}

void PriceLevelsWorkflow::type(int level, const QString& text) {
    // Levels are 1-based; setting the text already shown is ignored, so it does not start editing.
    if (level < 1 || level > m_texts.size() || m_texts[level - 1] == text)
        return;
    m_texts[level - 1] = text;
    m_editing = true;
}

bool PriceLevelsWorkflow::leave(int level) {
    if (level < 1 || level > m_texts.size())
        return true;
    // A blank text reads as a null value, so leaving an empty entry is allowed; only save()
    // refuses it.
    const NumberField::Reading r = NumberField::read(m_texts[level - 1], NumberRange::Quantity);
    if (r.value)
        return true;
    m_prompter.information(r.refusal);
    return false;
}

bool PriceLevelsWorkflow::save() {
    if (!m_editing)
        return false;
    QList<double> quantities;
    for (const QString& text : std::as_const(m_texts)) {
        const NumberField::Reading r = NumberField::read(text, NumberRange::Quantity);
        const auto& value = r.value;
        if (!value) {
            m_prompter.information(r.refusal);
            return false;
        }
        if (value->isNull()) {
            m_prompter.information(incompleteMessage());
            return false;
        }
        quantities << value->toDouble();
    }
    PriceLevelStore::GuardedWrite result;
    try {
        result = PriceLevelStore::writeIfUnchanged(m_db, quantities, m_stored);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
        return false;
    }
    switch (result.outcome) {
    case EditGuard::Outcome::Changed:
        // Saved at another station meanwhile: its levels are shown, to be edited again.
        show(result.stored);
        m_prompter.information(EditGuard::changedOnSaveMessage());
        return false;
    // A Gone outcome leaves editing on, with the typed texts kept.
    case EditGuard::Outcome::Gone:
        m_prompter.information(EditGuard::goneMessage());
        return false;
    case EditGuard::Outcome::Written:
        break;
    }
    // The baseline becomes the written quantities while the texts stay as typed, so the next
    // guarded save compares against this write.
    m_stored.clear();
    for (double q : std::as_const(quantities))
        m_stored << QVariant(q);
    m_editing = false;
    return true;
}

void PriceLevelsWorkflow::cancel() {
    // open() ends editing through show(); if the read fails, editing stays on.
    if (m_editing)
        open();
}

void PriceLevelsWorkflow::refresh() {
    // Ignored while editing, so typed texts are not overwritten.
    if (!m_editing)
        open();
}
