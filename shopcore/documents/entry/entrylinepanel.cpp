// The document-entry workflow: the lines beside the grid and the line panel.
#include "documententry.h"

#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/sql.h"
#include "shopcore/foundation/thaitext.h"

namespace {

// A price as the panel shows it: two decimals, or four when the price has them, so that a
// price is never cut when it is taken from the register.
QString priceText(Money price) {
    // For example, 12.5 shows as "12.50" and 12.3456 as "12.3456"; the four-place form is used
    // only when rounding to two places changes the value.
    return price.rounded(2) == price ? price.plain(2) : price.plain(4);
}

} // namespace

void DocumentEntry::addLine() {
    guarded([this] {
        // A line can be added only while a document is being entered and no other line is open in
        // the panel; row -1 marks the panel as a new line.
        if (!editing() || m_panel.open)
            return;
        openPanel(-1);
    });
}

void DocumentEntry::openPanel(int row) {
    // Resetting the whole panel drops any product, free-text state or read-only code left over
    // from the previous line.
    m_panel = LinePanel{};
    m_panel.open = true;
    m_panel.row = row;
    m_panel.price = QStringLiteral("0");
    m_panel.quantity = QStringLiteral("0");
    m_panel.discount = QStringLiteral("0");
    m_panel.onHand = QStringLiteral("1");
    m_productList->open();
    // Entering the code field: kinds 1 to 4 adjust stock, a purchase order does not yet.
    m_panel.stockFlag = m_kind != 5;
    m_panel.indicator = m_kind == 5 ? EntryText::StockNotYet : EntryText::AdjustStock;
    // A quotation (kind 6) starts at quantity 0; every other kind starts at 1.
    if (m_kind != 6)
        m_panel.quantity = QStringLiteral("1");
    moveFocus(Focus::LineCode);
}

void DocumentEntry::editLine(int row) {
    guarded([this, row] {
        // A row outside the grid, or a panel already open, is ignored.
        if (!editing() || m_panel.open || row < 0 || row >= m_lines.rowCount())
            return;
        const DocumentLine line = m_lines.line(row);
        openPanel(row);
        m_panel.code = line.proNo;
        // A read-only code makes takeProduct look the product up by code, whatever search mode the
        // product list is in.
        m_panel.codeReadOnly = true;
        if (line.proNo.trimmed().isEmpty()) {
            startFreeText();
            m_panel.name = line.proName;
        } else {
            takeProduct();
            // takeProduct has already shown the not-found message, so only the panel is closed
            // here.
            if (!m_panel.product) {
                // A product gone from the register: the line is kept as it was written.
                m_panel = LinePanel{};
                return;
            }
        }
        // The line's own figures, not the register's, are what the user corrects.
        m_panel.quantity = QuantityText(line.proQty);
        m_panel.price = line.unitPrice ? priceText(*line.unitPrice) : QString();
        m_panel.discount = QuantityText(line.discount);
        m_panel.serial = line.attrib.value_or(QString());
        m_panel.detail = line.attrib2.value_or(QString());
        if (m_panel.freeText) {
            // A free-text line keeps on hand equal to its quantity, so the quantity check in
            // lineOk reads the same figure.
            m_panel.onHand = m_panel.quantity;
            moveFocus(Focus::LineName);
        } else {
            moveFocus(Focus::LineQuantity);
        }
    });
}

void DocumentEntry::deleteLine(int row) {
    guarded([this, row] {
        if (m_panel.open || row < 0 || row >= m_lines.rowCount())
            return;
        // The question comes first, and the row is removed only on Yes and only while a document
        // is being entered; the totals then follow the grid.
        if (!m_prompter.askYesNo(EntryText::DeleteLine) || !editing())
            return;
        m_lines.removeAt(row);
        recomputeTotals();
        moveFocus(Focus::Lines);
    });
}

// --- the product code ------------------------------------------------------------------------

void DocumentEntry::lineSearchBy(PosProductSearch::By by) {
    guarded([this, by] {
        m_productList->setBy(by);
        moveFocus(Focus::LineCode);
    });
}

void DocumentEntry::typeLineCode(const QString& text) {
    guarded([this, &text] {
        m_panel.code = text;
        m_productList->typeNearest(text);
    });
}

void DocumentEntry::chooseListProduct(int row) {
    guarded([this, row] {
        // While an existing line's code is read-only, a click in the list cannot swap its product.
        if (!m_panel.open || m_panel.codeReadOnly)
            return;
        m_productList->clickRow(row);
        const auto product = m_productList->current();
        if (!product)
            return;
        // The field takes the name when the list searches by name, because takeProduct then
        // accepts the list's current product only when its name matches this text exactly.
        m_panel.code =
            m_productList->by() == PosProductSearch::By::Code ? product->code : product->name;
        m_panel.quantity = QStringLiteral("1");
        takeProduct();
    });
}

void DocumentEntry::enterLineCode() {
    guarded([this] {
        if (!m_panel.open)
            return;
        const QString text = m_panel.code.trimmed();
        // An empty code after Enter turns the line into free text, which adjusts no stock.
        if (text.isEmpty()) {
            startFreeText();
            return;
        }
        // The list's product when it is the one typed, or begins with what was typed.
        const auto current = m_productList->current();
        const bool byCode = m_productList->by() == PosProductSearch::By::Code;
        // Typing "AB" while the list stands on "AB100" completes the field to "AB100"; a text that
        // matches nothing is looked up exactly as typed.
        if (current && (byCode ? current->code : current->name).startsWith(text))
            m_panel.code = byCode ? current->code : current->name;
        m_panel.quantity = QStringLiteral("1");
        takeProduct();
    });
}

void DocumentEntry::takeProduct() {
    // On a failed lookup the panel stays open with the code focused, and any product it held
    // before is dropped.
    const bool byCode = m_productList->by() == PosProductSearch::By::Code || m_panel.codeReadOnly;
    std::optional<PosProduct> product;
    if (byCode) {
        product = m_store->product(m_panel.code.trimmed());
    } else if (const auto current = m_productList->current();
               current && current->name == m_panel.code) {
        product = current;
    }
    if (!product) {
        m_prompter.information(EntryText::ProductNotFound);
        m_panel.product.reset();
        moveFocus(Focus::LineCode);
        return;
    }
    m_panel.product = product;
    m_panel.code = product->code;
    m_panel.freeText = false;
    m_panel.stockFlag = true;
    m_panel.nameEnabled = false;
    m_panel.name = product->name;
    m_panel.indicator = EntryText::AdjustStock;
    m_panel.oldQuantity = 0;
    // The old quantity is kept only when a saved document is edited and the line already exists; a
    // new line or a new document counts from 0.
    if (m_mode == Mode::Edit && m_panel.row >= 0)
        m_panel.oldQuantity = m_lines.line(m_panel.row).proQty;
    m_panel.onHand = QuantityText(m_store->onHand(product->code));
    m_panel.warranty = textOf(product->row, "WARN_TERM");
    m_panel.unit = product->unit;
    // Sales and quotations price from the first price level, and purchases from the product's
    // cost.
    const bool sale = m_kind == 1 || m_kind == 2 || m_kind == 6;
    m_panel.price = priceText(sale ? product->prices.price[0] : product->cost);
    // Kinds 1 and 2 keep the quantity their caller set, so a sale line opened by editLine shows
    // its own quantity once editLine overwrites it.
    if (m_kind != 1 && m_kind != 2)
        m_panel.quantity = QStringLiteral("1");
    // The quantity follows the code, as a scanner's Enter expects; the serial number and the
    // second description come after it.
    moveFocus(Focus::LineQuantity);
}

void DocumentEntry::startFreeText() {
    m_panel.product.reset();
    m_panel.freeText = true;
    // A free-text line has no product and never adjusts stock, and its name field can be edited.
    m_panel.stockFlag = false;
    m_panel.nameEnabled = true;
    m_panel.unit.clear();
    m_panel.onHand.clear();
    m_panel.warranty.clear();
    m_panel.price.clear();
    m_panel.indicator = EntryText::NoStock;
    moveFocus(Focus::LineName);
}

void DocumentEntry::enterLineName() {
    guarded([this] {
        // Outside a free-text line this does nothing; on one it sets on hand to 0, quantity to 1
        // and price to 1 before moving to the quantity.
        if (!m_panel.open || !m_panel.freeText)
            return;
        m_panel.onHand = QStringLiteral("0");
        m_panel.quantity = QStringLiteral("1");
        m_panel.price = QStringLiteral("1");
        moveFocus(Focus::LineQuantity);
    });
}

void DocumentEntry::enterSerial() {
    // Moving between these fields changes only the focus, so they signal the change directly
    // instead of running through guarded().
    moveFocus(Focus::LineDetail);
    emit changed();
}

void DocumentEntry::enterDetail() {
    moveFocus(Focus::LinePrice);
    emit changed();
}

// --- quantity, price, discount ---------------------------------------------------------------

void DocumentEntry::applyQuantityBreak() {
    // Quantity breaks apply only to product lines on kinds 1 and 2; a quantity that cannot be read
    // leaves the price as it is.
    if ((m_kind != 1 && m_kind != 2) || !m_panel.product || m_panel.code.trimmed().isEmpty())
        return;
    const auto quantity = ReadNumberText(m_panel.quantity, NumberRange::Quantity).value;
    if (!quantity)
        return;
    const auto price =
        QuantityBreakPrice(m_panel.product->prices, quantity->toDouble(), m_settings.levels);
    // When no price comes back for the quantity, the price field is cleared, and lineOk then
    // checks it like any other entry.
    m_panel.price = price ? priceText(*price) : QString();
}

void DocumentEntry::enterQuantity() {
    guarded([this] {
        if (!m_panel.open)
            return;
        applyQuantityBreak();
        // The serial and detail steps are skipped for free-text lines and for kinds that hide
        // them.
        moveFocus(m_texts.serialShown && !m_panel.freeText ? Focus::LineSerial : Focus::LinePrice);
    });
}

void DocumentEntry::leaveQuantity() {
    guarded([this] {
        if (m_panel.open)
            applyQuantityBreak();
    });
}

void DocumentEntry::enterPrice() {
    moveFocus(Focus::LineDiscount);
    emit changed();
}

void DocumentEntry::enterDiscount() {
    moveFocus(Focus::LineOk);
    emit changed();
}

void DocumentEntry::lineCancel() {
    guarded([this] {
        // Cancelling changes nothing in the grid; an edited line keeps what it had.
        m_panel = LinePanel{};
        moveFocus(Focus::Lines);
    });
}

bool DocumentEntry::stockAllows(double quantity) const {
    // Free-text lines, lines with no product, orders and quotations (kinds above 4) are never
    // checked against stock.
    if (m_panel.freeText || !m_panel.product || m_kind > 4)
        return true;
    const QString code = m_panel.product->code;
    const int stockCode = m_series.kind.stockCode;
    // The stored lines of this document are counted in the stock on hand already; the lines of
    // the screen replace them.
    double stored = 0;
    for (const DocumentLine& l : m_document.lines)
        if (l.autoId && l.proNo == code && l.stkPost == stockCode)
            stored += l.proQty;
    double onScreen = 0;
    for (int r = 0; r < m_lines.rowCount(); ++r) {
        const DocumentLine& l = m_lines.line(r);
        // The line being edited is left out, so its new quantity replaces its old one; a new line
        // (row -1) leaves nothing out.
        if (r != m_panel.row && l.proNo == code && l.stkPost == stockCode)
            onScreen += l.proQty;
    }
    const double onHand = m_store->onHand(code);
    // A purchase adds to stock, so the signs are reversed, and the check can only fail when an
    // edit lowers what the document already bought.
    const double after = m_series.kind.isSale() ? onHand + stored - onScreen - quantity
                                                : onHand - stored + onScreen + quantity;
    return after >= 0;
}

void DocumentEntry::lineOk() {
    guarded([this] {
        if (!m_panel.open)
            return;
        // On a free-text sale line, on hand copies the quantity so that both checks read the same
        // text.
        if (m_panel.freeText && (m_kind == 1 || m_kind == 2))
            m_panel.onHand = m_panel.quantity;
        const std::pair<const QString*, NumberRange> entries[] = {
            {&m_panel.quantity, NumberRange::Quantity},
            {&m_panel.onHand, NumberRange::Quantity},
            {&m_panel.discount, NumberRange::Percent},
            {&m_panel.price, NumberRange::Amount}};
        for (const auto& [text, range] : entries) {
            // The checks run in this order, and the first field that fails gets the focus; a bad
            // on-hand figure sends the cursor back to the quantity.
            if (!IsNumberText(*text, m_prompter, range)) {
                moveFocus(text == &m_panel.price      ? Focus::LinePrice
                          : text == &m_panel.discount ? Focus::LineDiscount
                                                      : Focus::LineQuantity);
                return;
            }
        }
        // Each value read falls back to zero when it cannot be read, although the checks above
        // have already accepted every field.
        const double quantity = ReadNumberText(m_panel.quantity, NumberRange::Quantity)
                                    .value.value_or(Money())
                                    .toDouble();
        const Money price =
            ReadNumberText(m_panel.price, NumberRange::Amount).value.value_or(Money());
        const double discount = ReadNumberText(m_panel.discount, NumberRange::Percent)
                                    .value.value_or(Money())
                                    .toDouble();
        // Two entries in range can still make an amount no shop means.
        if (!InNumberRange(LineAmount(quantity, price, discount).price, NumberRange::Amount)) {
            m_prompter.information(NumberRangeMessage(NumberRange::Amount));
            moveFocus(Focus::LineQuantity);
            return;
        }
        if (!stockAllows(quantity)) {
            // Said, not silent: the line is not taken and keeps what it had.
            m_prompter.information(EntryText::NotEnough);
            // The panel closes; an existing line keeps its stored figures and a new line is not
            // added.
            m_panel = LinePanel{};
            moveFocus(Focus::Lines);
            return;
        }

        DocumentLine line;
        // An edited line starts from its stored copy, which keeps the fields the panel does not
        // set; a new line starts with earn set to 1.
        if (m_panel.row >= 0)
            line = m_lines.line(m_panel.row);
        else
            line.earn = 1;
        line.invNo = m_document.header.invNo;
        if (m_panel.product) {
            line.proNo = m_panel.product->code;
            line.proName = m_panel.product->name;
            line.proUnit = m_panel.product->unit;
            line.stkPost = m_series.kind.stockCode;
        } else {
            line.proNo = m_panel.code.trimmed();
            line.proName = m_panel.name;
            line.proUnit.reset();
            line.stkPost.reset();
        }
        // When the serial fields are hidden, an edited line keeps its stored attributes and a new
        // line gets none.
        if (m_texts.serialShown) {
            line.attrib = m_panel.serial;
            line.attrib2 = m_panel.detail;
        }
        // The warranty runs from today's date, not from the document date.
        line.warnDate = WarrantyEndDate(ThaiDateText(today()), m_panel.warranty);
        line.unitPrice = price;
        line.discount = discount;
        // The amount comes from the same LineAmount call whose range was checked above.
        line.price = LineAmount(quantity, price, discount).price;
        line.proQty = quantity;
        if (m_panel.row >= 0)
            m_lines.replace(m_panel.row, line);
        else
            m_lines.append(line);
        m_panel = LinePanel{};
        recomputeTotals();
        moveFocus(Focus::Lines);
    });
}
