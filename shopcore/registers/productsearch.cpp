/*
 * ProductSearch holds the mode, sort and text, and each run() asks the store for matching rows and
 * hands them to ProductSearchModel for the table. On-hand quantities combine each row's stored
 * balance with open movements, which are read once when the search is built. Clicking a cell
 * copies a value into the search text, and double-clicking a row searches by that row's name.
 */
#include "productsearch.h"

#include "entryvalues.h"
#include "shopcore/foundation/money.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"

// The movements are not owned: ProductSearch passes its own member, which lives as long as the
// model.
void ProductSearchModel::setRows(QList<ProductStore::Row> rows, const OpenMovements* movements) {
    beginResetModel();
    m_rows = std::move(rows);
    m_movements = movements;
    endResetModel();
}

// With movements, the stored balance is adjusted by them; without, the stored balance is shown as
// it is.
double ProductSearchModel::onHand(int r) const {
    const ProductStore::Row& p = m_rows.at(r);
    return m_movements ? m_movements->onHand(p.code, p.storedBalance) : p.storedBalance;
}

// A flat table: only the invisible root has rows.
int ProductSearchModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ProductSearchModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ProductSearchModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const int c = index.column();
    // On-hand, cost and price are right-aligned; every other column is left-aligned.
    if (role == Qt::TextAlignmentRole)
        return c == OnHand || c == Cost || c == Price ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const ProductStore::Row& p = m_rows.at(index.row());
    switch (c) {
    case Code:
        return p.code;
    case Name:
        return p.name;
    case OnHand:
        return QuantityText(onHand(index.row()));
    case Unit:
        return p.unit;
    case Cost:
        // Cost and price are formatted to two decimals through Money.
        return Money::fromDouble(p.cost).format(2);
    case Price:
        return Money::fromDouble(p.price).format(2);
    case Group:
        return p.group;
    case LastBuy:
        return p.lastBuy;
    case LastSale:
        return p.lastSale;
    default:
        return {};
    }
}

QVariant ProductSearchModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const QStringList captions = {
        QStringLiteral("รหัส / อะไหล่"), QStringLiteral("ชื่อ / อะไหล่"), QStringLiteral("จำนวนคงเหลือ"),
        QStringLiteral("หน่วยนับ"),      QStringLiteral("ราคาทุน"),     QStringLiteral("ราคาขาย"),
        QStringLiteral("กลุ่ม"),         QStringLiteral("ซื้อครั้งสุดท้าย"), QStringLiteral("ขายครั้งสุดท้าย")};
    static const QStringList rental = {
        QStringLiteral("รหัสสินค้า"), QStringLiteral("ชื่อสินค้า"),     QStringLiteral("จำนวนคงเหลือ"),
        QStringLiteral("หน่วยนับ"),  QStringLiteral("ราคาทุน"),     QStringLiteral("ราคาเช่า"),
        QStringLiteral("กลุ่ม"),     QStringLiteral("ซื้อครั้งสุดท้าย"), QStringLiteral("ขายครั้งสุดท้าย")};
    // The rental source differs in the code, name and price captions; value() gives an empty
    // caption for any section past the ninth.
    return (m_source == ProductSource::Rental ? rental : captions).value(section);
}

QStringList ProductSearch::modeCaptions() {
    return {QStringLiteral("1. ชื่อ"),  QStringLiteral("2. ส่วนของชื่อ"),
            QStringLiteral("3. รหัส"), QStringLiteral("4. ส่วนของรหัส"),
            QStringLiteral("5. กลุ่ม"), QStringLiteral("6. ทั้งหมด")};
}

QStringList ProductSearch::sortCaptions() {
    return {QStringLiteral("ชื่อสินค้า"), QStringLiteral("รหัสสินค้า")};
}

QString ProductSearch::labelOf(Mode mode) {
    switch (mode) {
    case Mode::Name:
        return QStringLiteral("ชื่อสินค้า ที่ต้องการค้นหา");
    case Mode::PartOfName:
        return QStringLiteral("ส่วนหนึ่งของชื่อสินค้า ที่ต้องการค้นหา");
    case Mode::Code:
        return QStringLiteral("รหัสสินค้า ที่ต้องการค้นหา");
    case Mode::PartOfCode:
        return QStringLiteral("ส่วนหนึ่งของรหัสสินค้า ที่ต้องการค้นหา");
    case Mode::Group:
        return QStringLiteral("กลุ่มสินค้า ที่ต้องการค้นหา");
    case Mode::All:
        return QStringLiteral("สินค้าทั้งหมด");
    }
    return {};
}

// Open movements are read only here and run() reuses them, so balances reflect the movements as of
// construction.
ProductSearch::ProductSearch(const QSqlDatabase& db, Prompter& prompter, ProductSource source,
                             QObject* parent)
    : QObject(parent), m_db(db), m_prompter(prompter), m_source(source),
      m_movements(source == ProductSource::Rental ? OpenMovements::readRental(db)
                                                  : OpenMovements::read(db)),
      m_model(source) {}

// Each activation restarts in name mode, runs the search, and then asks for focus on the entry.
void ProductSearch::activate() {
    m_mode = Mode::Name;
    m_modeChosen = true;
    emit modeChanged();
    run();
    emit focusEntry();
}

void ProductSearch::setMode(Mode mode) {
    m_mode = mode;
    m_modeChosen = true;
    emit modeChanged();
    run();
}

void ProductSearch::setSort(Sort sort) {
    m_sort = sort;
    run();
}

// On a store failure, the message is shown and the table keeps its previous rows.
void ProductSearch::run() {
    try {
        m_model.setRows(ProductStore::search(m_db, m_mode, m_text, m_sort, m_source), &m_movements);
    } catch (const StoreError& e) {
        m_prompter.information(UserMessage(e));
    }
}

void ProductSearch::cellClicked(int row, int column) {
    if (row < 0 || row >= m_model.rowCount())
        return;
    // With the rental source, the last-buy and last-sale columns do not copy into the search text.
    if (m_source == ProductSource::Rental &&
        (column == ProductSearchModel::LastBuy || column == ProductSearchModel::LastSale))
        return;
    const ProductStore::Row& p = m_model.row(row);
    // The name column gives the name, the group column the group, and any other column the code;
    // the text changes without a new search.
    m_text = column == ProductSearchModel::Name    ? p.name
             : column == ProductSearchModel::Group ? p.group
                                                   : p.code;
    emit textChanged(m_text);
}

// Unlike a single click, a double click always takes the name and searches again at once.
void ProductSearch::rowDoubleClicked(int row) {
    if (row < 0 || row >= m_model.rowCount())
        return;
    m_text = m_model.row(row).name;
    emit textChanged(m_text);
    run();
}
