/*
 * Reads access marks: stateAt finds the first row for a command and reads the mark of one level,
 * and commands lists every row's id in table order.
 */
#include "leveltable.h"

std::optional<bool> LevelTable::stateAt(int id, int level) const {
    // Any level outside 1 to 5, such as 0 or 7, reads column 5, the "nobody" mark.
    const int column = (level >= 1 && level <= 5) ? level - 1 : 5;
    for (const Row& row : m_rows) {
        if (row.id != id)
            continue;
        switch (row.marks.at(column).toLatin1()) {
        case '1':
            return true;
        case '0':
            return false;
        default:
            return std::nullopt;
        }
    }
    return std::nullopt;
}

QList<int> LevelTable::commands() const {
    QList<int> out;
    for (const Row& row : m_rows)
        out << row.id;
    return out;
}
