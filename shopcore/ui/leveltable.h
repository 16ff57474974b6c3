#pragma once

#include <QList>
#include <QString>
#include <optional>

// Which menu commands each access level may use after a login. One row per command switched:
// six marks for the levels 1, 2, 3, 4, 5 and then "nobody" (0, a wrong password, or any other
// level); '1' enables the command, '0' disables it and '-' leaves it as it was.
class LevelTable {
public:
    struct Row {
        int id;
        QString marks;
    };

    LevelTable() = default;
    explicit LevelTable(QList<Row> rows) : m_rows(std::move(rows)) {}
    // A row naming the command by the program's enum.
    template <class Id> static Row row(Id id, const char* marks) {
        return {static_cast<int>(id), QString::fromLatin1(marks)};
    }

    // On, off, or left as it is, for `id` at `level`; nullopt too for a command not in the table.
    std::optional<bool> stateAt(int id, int level) const;
    // The commands the table switches, in its order.
    QList<int> commands() const;

private:
    QList<Row> m_rows;
};
