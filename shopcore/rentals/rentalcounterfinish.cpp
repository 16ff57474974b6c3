// The end of a customer's work at the rental counter: the finish question, the numbering of
// the rental or return with its lines, the drawer, the slips, the reprint page and the print
// button.
#include "rentalcounter.h"

#include "rentaltext.h"

#include "shopcore/documents/cashdrawer.h"
#include "shopcore/documents/receiptstation.h"
#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/print/reportlayouter.h"

using Finish = RentalStore::Finish;
using Outcome = RentalStore::FinishOutcome;

// --- the finish question -------------------------------------------------------------------

void RentalCounter::dropPanel() {
    if (!m_panelVisible)
        return;
    // An edit or a return left unsaved goes with the panel.
    if (m_panelState != PanelState::Browse && m_buttons.cancel)
        cancel();
    m_panelVisible = false;
    m_panelState = PanelState::Browse;
    m_gridEnabled = true;
    m_gridReadOnly = false;
}

void RentalCounter::finish() {
    if (!m_active || !m_customer || m_page != Page::Entry)
        return;
    dropPanel();
    const Prompter::Answer answer =
        m_prompter.askYesNoCancelCaptioned(RentalText::SaveCaption, RentalText::SaveQuestion);
    if (answer == Prompter::Answer::Cancel) {
        m_itemText.clear();
        m_focus = Focus::Item;
        emit changed();
        return;
    }
    guarded([this, answer] {
        if (answer == Prompter::Answer::Yes) {
            if (m_mode == RentalMode::Rent && !finishRental())
                return; // the lines changed elsewhere: they are on screen again
            if (m_mode == RentalMode::Return)
                finishReturn();
        } else if (m_mode == RentalMode::Rent) {
            // The rental is given up: every line of the customer still being entered goes,
            // also lines left from an earlier entry.
            try {
                m_store->removeEntered(m_customer->code);
            } catch (const StoreError& e) {
                tellSaveFailed(e);
                return;
            }
        }
        // Returns saved but not finished stay so; the next finished return takes them in.
        resetScreen();
        m_emergencyEnabled = true;
    });
}

// False when the screen must stay: the lines are no longer what it showed.
bool RentalCounter::finishRental() {
    QList<qint64> ids;
    for (const RentalLine& l : m_lines.lines())
        ids << l.id;
    if (ids.isEmpty())
        return true; // nothing rented: no document, no number
    const QueueSeries series = RentalSeries(m_settings);
    if (const QString problem = SeriesPrefixProblem(series); !problem.isEmpty()) {
        m_prompter.information(problem);
        return true;
    }
    const QString customer = m_customer->code;
    const std::optional<Finish> done =
        numberDocument(series, false, [&](const NumberProvider& provider) {
            return m_store->finishRental(customer, ids, provider);
        });
    if (!done)
        return true;
    if (done->outcome == Outcome::LinesChanged) {
        m_prompter.information(RentalText::LinesChanged);
        reloadLines();
        m_focus = Focus::Item;
        return false;
    }
    if (done->outcome != Outcome::Finished)
        return true;
    m_tempRent.clear();
    m_currentRentNumber = done->number;
    openDrawer();
    m_modeEnabled = true;
    if (m_prompter.askYesNoCaptioned(RentalText::PrintCaption, RentalText::PrintRentQuestion))
        printSlip(RentalSlipKind::Rent, m_currentRentNumber, std::nullopt, std::nullopt);
    return true;
}

void RentalCounter::finishReturn() {
    const QString customer = m_customer->code;
    // No return document without lines: nothing handed back, nothing numbered.
    if (m_store->unfinishedReturns(customer) == 0)
        return;
    const QueueSeries series = ReturnSeries(m_settings);
    if (const QString problem = SeriesPrefixProblem(series); !problem.isEmpty()) {
        m_prompter.information(problem);
        return;
    }
    const std::optional<Finish> done =
        numberDocument(series, true, [&](const NumberProvider& provider) {
            return m_store->finishReturn(customer, provider);
        });
    if (!done || done->outcome != Outcome::Finished)
        return;
    m_currentReturnNumber = done->number;
    openDrawer();
    m_modeEnabled = true;
    if (m_prompter.askYesNoCaptioned(RentalText::PrintCaption, RentalText::PrintReturnQuestion))
        printSlip(RentalSlipKind::Return, m_currentReturnNumber, std::nullopt, std::nullopt);
}

// Numbers the document and writes its lines in one transaction; the questions (the first
// number of a series, trying again) are asked outside it. A finish whose answer was lost is
// settled before it is tried again, so that a second try never numbers the same lines again.
// nullopt when the operator gave up.
std::optional<Finish>
RentalCounter::numberDocument(const QueueSeries& series, bool isReturn,
                              const std::function<Finish(const NumberProvider&)>& write) {
    NumberedSaveTexts texts =
        NumberedSaveTexts::plain(RentalText::SaveFailed, RentalText::TryAgain);
    texts.tryAgainAfterFailure = true;
    NumberedSave save(m_session, RentalStore::numbered(isReturn), texts);
    Finish done;
    const std::optional<NumberedSave::Saved> saved =
        save.run(series, [&](const NumberProvider& provider) {
            done = write(provider);
            return done.outcome != Outcome::NoNumber;
        });
    if (!saved)
        return std::nullopt;
    if (saved->settled)
        return Finish{Outcome::Finished, saved->number};
    return done;
}

void RentalCounter::openDrawer() {
    const QString setting = QString::number(m_settings.comPort);
    if (!DrawerPortNumber(DrawerPlace::RentalCounter, setting))
        return;
    // The document is stored whatever the drawer does; a drawer that fails is only told.
    if (const auto failure = OpenDrawerOnce(DrawerPlace::RentalCounter, setting, m_alias)) {
        m_prompter.information(*failure);
        return;
    }
    m_drawerShown = true;
}

// --- slips ---------------------------------------------------------------------------------

// Reads the settings again, then the document; the layout and the preview come from the
// settings unless the caller fixes them.
void RentalCounter::printSlip(RentalSlipKind kind, const QString& number,
                              std::optional<RentalSlipLayout> layout, std::optional<bool> preview) {
    // A slip that cannot be read is told; the document it belongs to is stored all the same.
    try {
        const RentalSlipSettings settings = RentalSlipStore::settings(db());
        const bool isReturn = kind == RentalSlipKind::Return;
        if (!layout)
            layout =
                isReturn ? ReturnSlipLayoutOf(settings.line4) : RentSlipLayoutOf(settings.line3);
        if (!layout || !m_slipOutput)
            return;
        // A station with a receipt printer prints its slips there at once; the print button,
        // which fixes the preview, still shows it.
        if (!preview)
            preview = !ReceiptStation::read().settings.enabled() &&
                      PreviewsFirst(isReturn ? settings.view2 : settings.view1);
        const RentalSlip slip = RentalSlipStore::read(db(), kind, number);
        m_slipOutput({layoutReport(RentalSlipReport(*layout, slip)),
                      [slip](double rollWidth) {
                          return layoutReport(RentalRollSlip(slip, rollWidth));
                      }},
                     *preview);
    } catch (const StoreError& e) {
        m_session.noteError(e);
        m_session.tell(e);
    }
}

void RentalCounter::print() {
    if (!m_active)
        return;
    guarded([this] {
        const std::optional<RentalSlipLayout> layout =
            PrintButtonLayoutOf(RentalSlipStore::settings(db()).line3);
        if (!layout)
            return;
        if (m_currentRentNumber.isEmpty()) {
            m_prompter.information(RentalText::NoRentSlip);
            return;
        }
        printSlip(RentalSlipKind::Rent, m_currentRentNumber, layout, true);
    });
}

// --- the reprint page ----------------------------------------------------------------------

void RentalCounter::emergency() {
    if (!m_active || !m_emergencyEnabled || !m_emergencyVisible || m_page != Page::Entry)
        return;
    m_page = Page::Reprint;
    m_focus = Focus::ReprintGrid;
    chooseReprintOrder(m_reprintOrder);
}

void RentalCounter::chooseReprintOrder(ReprintOrder order) {
    m_reprintOrder = order;
    if (m_page != Page::Reprint) {
        emit changed();
        return;
    }
    m_reprint.open([this, order](int offset, int count) {
        try {
            return m_store->reprintRows(order, offset, count);
        } catch (const StoreError& e) {
            m_prompter.information(UserMessage(e));
            return QList<ReprintRow>();
        }
    });
    m_reprintRow = m_reprint.rowCount() > 0 ? 0 : -1;
    emit changed();
}

void RentalCounter::setReprintRow(int row) {
    if (row >= 0 && row < m_reprint.rowCount())
        m_reprintRow = row;
}

void RentalCounter::reprintRentSlip() {
    if (m_page != Page::Reprint || m_reprintRow < 0 || m_reprintRow >= m_reprint.rowCount())
        return;
    guarded([this] {
        const QString number = m_reprint.at(m_reprintRow).vBill;
        if (number.trimmed().isEmpty()) {
            m_prompter.information(RentalText::NoRentSlip);
            return;
        }
        m_currentRentNumber = number;
        // The entry page's figures become those of the document printed.
        const RentalSlip slip = RentalSlipStore::read(db(), RentalSlipKind::Rent, number);
        m_totals = slip.totals;
        m_located = Money();
        showTotals();
        printSlip(RentalSlipKind::Rent, number, std::nullopt, std::nullopt);
    });
}

void RentalCounter::reprintReturnSlip() {
    if (m_page != Page::Reprint || m_reprintRow < 0 || m_reprintRow >= m_reprint.rowCount())
        return;
    guarded([this] {
        const QString number = m_reprint.at(m_reprintRow).rBill;
        // A line still out has no return; one whose return is not finished has only the
        // temporary number.
        if (number.trimmed().isEmpty() || IsTemporaryNumber(number)) {
            m_prompter.information(RentalText::NoReturnSlip);
            return;
        }
        m_currentReturnNumber = number;
        printSlip(RentalSlipKind::Return, number, std::nullopt, std::nullopt);
    });
}

void RentalCounter::reprintBack() {
    if (m_page != Page::Reprint)
        return;
    m_reprint.close();
    m_reprintRow = -1;
    m_page = Page::Entry;
    m_focus = m_customer ? Focus::Item : Focus::Member;
    emit changed();
}
