/*
 * Provides three read-only table models for the rental grids. RentalLinesModel and CodeNameModel
 * replace their whole list inside a model reset. ReprintModel keeps a fetch function and pulls
 * rows a page of PageRows at a time whenever the view calls canFetchMore and fetchMore. All three
 * are flat tables, so a valid parent has no rows and no columns.
 */
#include "rentallinesmodel.h"

#include "shopcore/foundation/thaitext.h"

void RentalLinesModel::setLines(QList<RentalLine> lines) {
    // Swapping the list between begin and end of a reset makes attached views drop every index
    // into the old rows.
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int RentalLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_lines.size());
}

int RentalLinesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RentalLinesModel::data(const QModelIndex& index, int role) const {
    // The row check turns an index left over from an earlier, longer list into an empty answer.
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const RentalLine& l = m_lines.at(index.row());
    const int column = index.column();
    // Alignment is answered for every column before the DisplayRole check. Quantity and money
    // columns are right-aligned, and all other columns are left-aligned.
    if (role == Qt::TextAlignmentRole) {
        const bool figure = column == Quantity || column == Price || column == Amount ||
                            column == Deposit || column == Fine;
        return int((figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case Code:
        return l.vCode;
    case Name:
        return l.vName;
    case Kind:
        return l.kindName();
    case Quantity:
        return QuantityText(l.qty);
    case Price:
        return l.price.format();
    case Amount:
        return l.sumPrice().format();
    case Deposit:
        return l.earn.format();
    case Borrowed:
        return l.dBorrow.isValid() ? ThaiDateText(l.dBorrow) : QString();
    case Due:
        return l.dLimit.isValid() ? ThaiDateText(l.dLimit) : QString();
    case Returned:
        return l.dReturn.isValid() ? ThaiDateText(l.dReturn) : QString();
    case Fine:
        // No recorded fine (nullopt) shows as an empty cell, which keeps it distinct from a fine
        // of zero.
        return l.fineBath ? l.fineBath->format() : QString();
    case Status:
        return l.fEnd;
    }
    return {};
}

QVariant RentalLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The captions follow the Column enum's order and are sized by ColumnCount, so a new column
    // needs its caption added here at the same position.
    static const char* const captions[ColumnCount] = {"รหัสรายการ",  "ชื่อรายการ", "ประเภท", "จำนวน",
                                                      "ราคา",       "รวมเงิน",   "มัดจำ",   "วันที่เช่า",
                                                      "วันครบกำหนด", "วันที่คืน",    "ค่าปรับ",  "สถานะ"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(captions[section])
                                                 : QVariant();
}

void CodeNameModel::setRows(QList<CodeName> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int CodeNameModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CodeNameModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant CodeNameModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return {};
    const CodeName& r = m_rows.at(index.row());
    // Any column other than 0 gives the name; columnCount limits the columns to two.
    return index.column() == 0 ? r.code : r.name;
}

QVariant CodeNameModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && (section == 0 || section == 1))
        return m_captions[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

// --- the reprint page's list ----------------------------------------------------------------

void ReprintModel::open(Fetch fetch) {
    beginResetModel();
    m_fetch = std::move(fetch);
    // Without a fetch the list stays empty. A first page of exactly PageRows rows (500) means more
    // may follow, while 320 rows means the list has ended.
    m_rows = m_fetch ? m_fetch(0, PageRows) : QList<ReprintRow>();
    m_more = m_rows.size() == PageRows;
    endResetModel();
}

void ReprintModel::close() {
    beginResetModel();
    // Dropping the fetch makes any later fetchMore return without reading.
    m_fetch = nullptr;
    m_rows.clear();
    m_more = false;
    endResetModel();
}

int ReprintModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ReprintModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ReprintModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size() || role != Qt::DisplayRole)
        return {};
    const ReprintRow& r = m_rows.at(index.row());
    switch (index.column()) {
    case RentNumber:
        return r.vBill;
    case ReturnNumber:
        return r.rBill;
    case RentDate:
        return r.dBorrow.isValid() ? ThaiDateText(r.dBorrow) : QString();
    case ReturnDate:
        return r.dReturn.isValid() ? ThaiDateText(r.dReturn) : QString();
    }
    return {};
}

QVariant ReprintModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const QString captions[ColumnCount] = {QStringLiteral("ใบเช่า"), QStringLiteral("ใบคืน"),
                                                  QStringLiteral("วันที่เช่า"),
                                                  QStringLiteral("วันที่คืน")};
    return section >= 0 && section < ColumnCount ? captions[section] : QVariant();
}

bool ReprintModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && m_more;
}

void ReprintModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || !m_more || !m_fetch)
        return;
    // The offset is the number of rows already held, so after two full pages the request is offset
    // 1000, count 500. This only pages correctly if the fetch returns the same order on every
    // call; reprintRows ensures that with its auto tiebreak.
    const QList<ReprintRow> more = m_fetch(int(m_rows.size()), PageRows);
    // After exactly 500 rows, the next request can come back empty. That clears m_more and returns
    // without inserting anything.
    m_more = more.size() == PageRows;
    if (more.isEmpty())
        return;
    // The last new row is the old size plus the added count minus 1. For example, 500 held plus
    // 120 fetched inserts rows 500 to 619.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + more.size() - 1));
    m_rows += more;
    endInsertRows();
}
