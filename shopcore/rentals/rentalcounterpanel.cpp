// The line panel of the rental counter: browsing, editing, deleting and returning a line.
#include "rentalcounter.h"

#include "rentaltext.h"

#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/thaitext.h"

namespace {

// An invalid date, such as the return date of a line still out, shows as empty text rather than as
// a formatted invalid date.
QString dateText(const QDate& d) {
    return d.isValid() ? ThaiDateText(d) : QString();
}

// Quantities and days late are shown through QuantityText, the same text the quantity display
// uses.
QString figureText(double value) {
    return QuantityText(value);
}

} // namespace

// Relies on the Enter order of PanelField: an edit opens Code to Price (0 to 6) and a return opens
// Returned to Status (7 to 10), so Deposit (5) is editable only while editing and Fine (9) only
// while returning; browsing and deleting open nothing.
bool RentalCounter::panelEditable(int field) const {
    if (m_panelState == PanelState::Edit)
        return field <= Price;
    if (m_panelState == PanelState::Return)
        return field >= Returned;
    return false;
}

// Copies the current row into the panel texts; a row out of range, such as -1 on an empty grid,
// blanks every field. Days late and fine are optional on a line and show empty when absent.
void RentalCounter::fillPanel() {
    if (m_currentRow < 0 || m_currentRow >= m_lines.rowCount()) {
        m_panelTexts.fill(QString());
        return;
    }
    const RentalLine& l = m_lines.at(m_currentRow);
    m_panelTexts[Code] = l.vCode;
    m_panelTexts[Name] = l.vName;
    m_panelTexts[Quantity] = figureText(l.qty);
    m_panelTexts[Borrowed] = dateText(l.dBorrow);
    m_panelTexts[Due] = dateText(l.dLimit);
    m_panelTexts[Deposit] = l.earn.plain();
    m_panelTexts[Price] = l.price.plain();
    m_panelTexts[Returned] = dateText(l.dReturn);
    m_panelTexts[DaysLate] = l.fineC ? figureText(*l.fineC) : QString();
    m_panelTexts[Fine] = l.fineBath ? l.fineBath->plain() : QString();
    m_panelTexts[Status] = l.fEnd;
}

// Rent mode gets edit and remove, return mode gets the return button; close and move are always
// on, while cancel and save stay off until an edit, deletion or return starts.
void RentalCounter::setButtonsForMode() {
    m_buttons = PanelButtons();
    m_buttons.edit = m_mode == RentalMode::Rent;
    m_buttons.remove = m_mode == RentalMode::Rent;
    m_buttons.returnLine = m_mode == RentalMode::Return;
    m_buttons.close = true;
    m_buttons.move = true;
}

// Refuses when the counter is inactive, no valid row is current or the panel is already open, yet
// still emits changed() so the screen redraws. Focus goes to the return button in return mode and
// to the edit button in rent mode.
void RentalCounter::openPanel() {
    if (!m_active || m_currentRow < 0 || m_currentRow >= m_lines.rowCount() || m_panelVisible) {
        emit changed();
        return;
    }
    fillPanel();
    m_panelVisible = true;
    m_panelState = PanelState::Browse;
    setButtonsForMode();
    if (m_buttons.returnLine)
        m_focus = Focus::PanelReturn;
    else if (m_buttons.edit)
        m_focus = Focus::PanelEdit;
    emit changed();
}

// Enter moves to the next field in Enter order and wraps: Enter on Status (10) gives (10 + 1) % 11
// = 0, Code. Read-only fields are not skipped here.
void RentalCounter::panelEnter(int field) {
    m_panelFocusField = (field + 1) % PanelFieldCount;
    m_focus = Focus::PanelField;
    emit changed();
}

// Only records where the cursor went; no changed() is emitted.
void RentalCounter::panelFocused(int field) {
    m_panelFocusField = field;
    m_focus = Focus::PanelField;
}

// Allowed only while browsing. The grid is disabled so the current row cannot change under the
// edit, and focus starts on Deposit.
void RentalCounter::edit() {
    if (!m_panelVisible || !m_buttons.edit || m_panelState != PanelState::Browse)
        return;
    m_panelState = PanelState::Edit;
    m_gridEnabled = false;
    m_buttons = PanelButtons();
    m_buttons.cancel = true;
    m_buttons.save = true;
    m_panelFocusField = Deposit;
    m_focus = Focus::PanelField;
    emit changed();
}

// Works out the return with today's date, the temporary return number and the item's fine rate,
// but stores nothing; save writes it. The rate is read from the store, hence the guard.
void RentalCounter::returnLine() {
    if (!m_panelVisible || !m_buttons.returnLine || m_mode != RentalMode::Return ||
        m_panelState != PanelState::Browse)
        return;
    guarded([this] {
        const RentalLine& current = m_lines.at(m_currentRow);
        const RentalLine back =
            ReturnedLine(current, today(), m_tempReturn, m_store->fineRate(current.vCode));
        m_panelState = PanelState::Return;
        m_gridEnabled = false;
        m_buttons = PanelButtons();
        m_buttons.cancel = true;
        m_buttons.save = true;
        m_panelTexts[Returned] = dateText(back.dReturn);
        m_panelTexts[DaysLate] = back.fineC ? figureText(*back.fineC) : QString();
        m_panelTexts[Fine] = back.fineBath ? back.fineBath->plain() : QString();
        m_panelTexts[Status] = back.fEnd;

        // The line's quantity, its deposit when not negative, and its fine when not negative join
        // the figures; m_fineOfReturn remembers that fine so that cancel can take it out again.
        m_totals.copies += back.qty;
        if (!back.earn.isNegative())
            m_totals.deposits += back.earn;
        m_fineOfReturn = back.fineBath && !back.fineBath->isNegative() ? *back.fineBath : Money();
        m_finesRunning += m_fineOfReturn;
        m_displays.copies = RentalMoneyText(m_totals.deposits);
        m_displays.amount = RentalMoneyText(m_finesRunning);
        m_panelFocusField = Returned;
        m_focus = Focus::PanelField;
    });
}

// The line as the panel's fields now give it, or nullopt after telling what is wrong.
std::optional<RentalLine> RentalCounter::lineFromPanel() {
    // Starts from the stored row, so anything the panel does not show keeps its stored value.
    RentalLine l = m_lines.at(m_currentRow);
    // Tells the message, puts the cursor on the offending field and gives nullopt.
    const auto refuse = [this](int field, const QString& text) {
        m_prompter.information(text);
        m_panelFocusField = field;
        m_focus = Focus::PanelField;
        return std::nullopt;
    };
    // Empty text counts as zero. A bad reading tells its own refusal and gives nullopt, leaving
    // the caller to move the focus.
    const auto amount = [this](int field, NumberRange range) -> std::optional<Money> {
        const QString text = m_panelTexts[field].trimmed();
        if (text.isEmpty())
            return Money();
        const NumberReading r = ReadNumberText(text, range);
        if (!r.value)
            m_prompter.information(r.refusal);
        return r.value;
    };
    // Empty text, or the empty date mask, clears the date and is accepted; other text is read as a
    // Thai date and passes only when valid.
    const auto date = [this](int field, QDate& into) {
        const QString text = m_panelTexts[field].trimmed();
        if (text.isEmpty() || text == EmptyDateText.trimmed()) {
            into = QDate();
            return true;
        }
        into = ThaiDateToDate(text, m_prompter);
        return into.isValid();
    };
    if (m_panelState == PanelState::Edit) {
        l.vCode = m_panelTexts[Code].trimmed();
        l.vName = m_panelTexts[Name];
        const NumberReading q = ReadNumberText(m_panelTexts[Quantity], NumberRange::Quantity);
        if (!q.value)
            return refuse(Quantity, q.refusal);
        // The quantity must be whole and at least one: 2.5 and 0 are both refused.
        if (q.value->rounded(0).toDouble() != q.value->toDouble() || q.value->toDouble() < 1)
            return refuse(Quantity, RentalText::BadQuantity);
        l.qty = q.value->toDouble();
        if (!date(Borrowed, l.dBorrow) || !date(Due, l.dLimit)) {
            // Focus goes to Borrowed when that date did not read into a valid date, otherwise to
            // Due.
            m_panelFocusField = l.dBorrow.isValid() ? Due : Borrowed;
            m_focus = Focus::PanelField;
            return std::nullopt;
        }
        // A deposit or a price is money taken from the customer: never negative.
        for (int field : {int(Deposit), int(Price)}) {
            const auto value = amount(field, NumberRange::PaidAmount);
            if (!value) {
                m_panelFocusField = field;
                m_focus = Focus::PanelField;
                return std::nullopt;
            }
            (field == Deposit ? l.earn : l.price) = *value;
        }
        return l;
    }
    // A return: the date, the days, the fine and the status as the operator left them.
    l = ReturnedLine(l, today(), m_tempReturn, 0);
    if (!date(Returned, l.dReturn)) {
        m_panelFocusField = Returned;
        m_focus = Focus::PanelField;
        return std::nullopt;
    }
    const QString days = m_panelTexts[DaysLate].trimmed();
    if (days.isEmpty()) {
        l.fineC.reset();
    } else {
        const NumberReading r = ReadNumberText(days, NumberRange::Quantity);
        if (!r.value)
            return refuse(DaysLate, r.refusal);
        // Days late must be whole, not negative and at most MostDaysLate.
        if (r.value->isNegative() || r.value->rounded(0) != *r.value ||
            *r.value > Money::fromInt(RentalText::MostDaysLate))
            return refuse(DaysLate, RentalText::BadDaysLate);
        l.fineC = r.value->toDouble();
    }
    if (m_panelTexts[Fine].trimmed().isEmpty()) {
        l.fineBath.reset();
    } else {
        // A negative fine has a message of its own.
        const auto fine = amount(Fine, NumberRange::Amount);
        if (!fine) {
            m_panelFocusField = Fine;
            m_focus = Focus::PanelField;
            return std::nullopt;
        }
        if (fine->isNegative())
            return refuse(Fine, RentalText::NegativeFine);
        l.fineBath = *fine;
    }
    // Only the first character of the status is kept; empty text gives an empty status.
    l.fEnd = m_panelTexts[Status].left(1);
    return l;
}

// After a save or a deletion, written or not: the panel goes, the lines are read again.
void RentalCounter::endPanelWrite() {
    // Back to browsing with the panel hidden and the grid enabled. Clearing m_fineOfReturn means a
    // later cancel has nothing to subtract. Callers read the lines again right after this.
    m_panelState = PanelState::Browse;
    setButtonsForMode();
    m_buttons.edit = true;
    m_buttons.remove = true;
    m_panelVisible = false;
    m_gridEnabled = true;
    m_gridReadOnly = false;
    m_fineOfReturn = Money();
    m_itemText.clear();
    m_focus = Focus::Item;
}

// In the delete state save works as cancel, because the deletion itself was answered by the
// question in remove().
void RentalCounter::save() {
    if (!m_panelVisible || !m_buttons.save)
        return;
    if (m_panelState == PanelState::Delete) {
        cancel();
        return;
    }
    guarded([this] {
        const auto line = lineFromPanel();
        if (!line)
            return;
        RentalCheck check = RentalCheck::Passed;
        try {
            check = m_store->update(*line);
        } catch (const StoreError& e) {
            tellSaveFailed(e);
            endPanelWrite();
            reloadLines();
            return;
        }
        // A quota or stock refusal keeps the panel in its edit with the cursor on the quantity, so
        // the operator can lower it and save again.
        if (check != RentalCheck::Passed) {
            m_prompter.information(check == RentalCheck::QuotaUsedUp ? RentalText::QuotaUsedUp
                                                                     : RentalText::NotEnoughStock);
            m_panelFocusField = Quantity;
            m_focus = Focus::PanelField;
            return;
        }
        endPanelWrite();
        reloadLines();
    });
}

void RentalCounter::cancel() {
    if (!m_panelVisible || !m_buttons.cancel)
        return;
    // Takes back the quantity, deposit and fine that returnLine added to the figures.
    if (m_panelState == PanelState::Return) {
        m_finesRunning -= m_fineOfReturn;
        m_totals.copies -= m_lines.at(m_currentRow).qty;
        if (!m_lines.at(m_currentRow).earn.isNegative())
            m_totals.deposits -= m_lines.at(m_currentRow).earn;
        m_displays.copies = QuantityText(m_totals.copies);
        m_displays.deposits = RentalMoneyText(m_totals.deposits);
        m_displays.amount = RentalMoneyText(m_totals.grand);
    }
    m_fineOfReturn = Money();
    m_panelState = PanelState::Browse;
    m_gridEnabled = true;
    fillPanel();
    setButtonsForMode();
    m_buttons.edit = m_mode == RentalMode::Rent;
    m_buttons.remove = m_mode == RentalMode::Rent;
    // In return mode the item field is left holding the line's code; in rent mode it is emptied.
    if (m_mode != RentalMode::Rent)
        m_itemText = m_lines.at(m_currentRow).vCode;
    else
        m_itemText.clear();
    m_focus = Focus::Item;
    emit changed();
}

void RentalCounter::remove() {
    if (!m_panelVisible || !m_buttons.remove || m_panelState != PanelState::Browse)
        return;
    // The delete state is shown (changed() is emitted) before the question is asked; No cancels.
    m_panelState = PanelState::Delete;
    m_gridEnabled = false;
    m_buttons = PanelButtons();
    m_buttons.cancel = true;
    m_buttons.save = true;
    emit changed();
    if (!m_prompter.askYesNo(RentalText::DeleteQuestion)) {
        cancel();
        return;
    }
    // Whether or not the deletion was written, the panel closes and the lines are read again.
    guarded([this] {
        try {
            m_store->remove(m_lines.at(m_currentRow).id);
        } catch (const StoreError& e) {
            tellSaveFailed(e);
        }
        endPanelWrite();
        reloadLines();
    });
}

void RentalCounter::closePanel() {
    // The close button is set only by setButtonsForMode, so during an edit, deletion or return the
    // panel cannot be closed this way.
    if (!m_panelVisible || !m_buttons.close)
        return;
    m_panelVisible = false;
    m_panelState = PanelState::Browse;
    m_gridEnabled = true;
    m_gridReadOnly = false;
    m_itemText.clear();
    m_focus = Focus::Item;
    emit changed();
}

void RentalCounter::previous() {
    // Moving is allowed only while browsing, so an edit or return in progress stays on its row.
    if (m_panelVisible && m_buttons.move && m_panelState == PanelState::Browse)
        setCurrentRow(m_currentRow - 1);
}

void RentalCounter::next() {
    if (m_panelVisible && m_buttons.move && m_panelState == PanelState::Browse)
        setCurrentRow(m_currentRow + 1);
}
