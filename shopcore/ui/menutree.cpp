/*
 * Decides whether an entry shows in an edition, and looks entries up by id with a linear scan;
 * entry() throws where find() returns null.
 */
#include "menutree.h"

#include <stdexcept>

bool MenuEntry::isShownIn(const QString& edition) const {
    switch (shown) {
    case Shown::Always:
        return true;
    case Shown::Never:
        return false;
    case Shown::InEditions:
        return editions.contains(edition);
    case Shown::NotInEditions:
        return !editions.contains(edition);
    }
    return true;
}

// The first match wins, so with a duplicated id the earlier entry is returned.
const MenuEntry* MenuTree::find(int id) const {
    for (const MenuEntry& e : m_entries)
        if (e.id == id)
            return &e;
    return nullptr;
}

const MenuEntry& MenuTree::entry(int id) const {
    if (const MenuEntry* e = find(id))
        return *e;
    throw std::out_of_range("MenuTree::entry: no such entry");
}
