/*
 * Keeps a main window's menu state without any widgets. A table of enabled flags, where ids that
 * are absent count as enabled, is reset to the config's start states, then overwritten by the
 * level table after each login and by the logout list after a logout. One-instance windows are
 * tracked either in a ProgramState member named by the screen's rule or in a local set, and
 * openSingle chooses Create, Restore or Refused from that. Each store read opens its own named
 * Connection and turns a StoreError into a default answer.
 */
#include "programwindowworkflow.h"

#include "shopcore/foundation/connection.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/foundation/prompter.h"
#include "shopcore/foundation/storeerror.h"
#include "shopcore/foundation/usermessage.h"
#include "shopcore/registers/shopsettingsstore.h"

ProgramWindowWorkflow::ProgramWindowWorkflow(MainWindowConfig config, ProgramState& state,
                                             Prompter& prompter)
    : m_config(std::move(config)), m_state(state), m_prompter(prompter) {}

QString ProgramWindowWorkflow::screenNotReadyMessage() {
    return QStringLiteral("หน้าจอนี้ยังไม่มีในโปรแกรมรุ่นนี้ ... กรุณาติดต่อผู้จำหน่ายเพื่อปรับรุ่นโปรแกรม");
}

QString ProgramWindowWorkflow::finishEditingFirst() {
    return QStringLiteral("กรุณาบันทึกหรือยกเลิกการแก้ไขก่อน ...");
}

QString ProgramWindowWorkflow::aboutText(const AliasEntry& alias) const {
    // Without an aboutText function in the config, the program title alone serves as the about
    // text.
    return m_config.aboutText ? m_config.aboutText(alias, m_state) : m_config.programTitle;
}

bool ProgramWindowWorkflow::isShown(const MenuEntry& entry) const {
    return entry.isShownIn(m_state.edition);
}

bool ProgramWindowWorkflow::isEnabled(int id) const {
    // Ids that were never set default to true, so any entry the config does not mention stays
    // enabled.
    return m_enabled.value(id, true);
}

void ProgramWindowWorkflow::enterLoggedOutState() {
    // Clearing first drops states that an earlier login set, before the start states are applied.
    m_enabled.clear();
    for (const auto& [id, on] : m_config.atStart)
        set(id, on);
}

void ProgramWindowWorkflow::applyAccessLevel(int level) {
    for (int id : m_config.levels.commands())
        if (const auto on = m_config.levels.stateAt(id, level))
            set(id, *on);
}

void ProgramWindowWorkflow::applyLoggedOut() {
    // Only the listed ids change; every other entry keeps the state the last login gave it.
    for (const auto& [id, on] : m_config.afterLogout)
        set(id, on);
}

bool ProgramWindowWorkflow::mayKeepOpen(int screen) const {
    // Records whether any entry opens this screen at all. If one does and none of them is
    // reachable, the answer is false. If no entry opens it, the answer is true.
    bool opened = false;
    for (const MenuEntry& entry : m_config.menu.entries()) {
        if (!entry.command.opensWindow() || entry.command.screen != screen)
            continue;
        opened = true;
        bool enabled = isEnabled(entry.id);
        // Walks up through the parents until find returns null at the top or an ancestor is
        // disabled. For example, if entry 12 is enabled but its menu 3 is not, the screen is not
        // kept open through entry 12.
        for (const MenuEntry* up = m_config.menu.find(entry.parent); enabled && up;
             up = m_config.menu.find(up->parent))
            enabled = isEnabled(up->id);
        if (enabled)
            return true;
    }
    return !opened;
}

bool ProgramWindowWorkflow::isOpen(int screen) const {
    const SingleWindowRule* rule = m_config.singleWindow(screen);
    // With a flag rule, the ProgramState member is the only source consulted and m_open is
    // ignored.
    if (rule && rule->flag)
        return m_state.*(rule->flag);
    return m_open.contains(screen);
}

void ProgramWindowWorkflow::setOpen(int screen, bool open) {
    const SingleWindowRule* rule = m_config.singleWindow(screen);
    // Both the state flag and the set are written, so isOpen agrees whichever one it reads.
    if (rule && rule->flag)
        m_state.*(rule->flag) = open;
    if (open)
        m_open.insert(screen);
    else
        m_open.remove(screen);
}

ProgramWindowWorkflow::Open ProgramWindowWorkflow::openSingle(int screen, int kind) {
    const SingleWindowRule* rule = m_config.singleWindow(screen);
    // Screens without a rule skip this branch and are always created, even when a window of theirs
    // is open.
    if (rule && isOpen(screen)) {
        // The open window keeps the kind it was opened with.
        if (rule->restoresAnyKind || rule->restoringKinds.contains(kind))
            return Open::Restore;
        if (!rule->refusal.isEmpty())
            m_prompter.information(rule->refusal);
        return Open::Refused;
    }
    // A kind of 0 leaves the documentKind of the state as it was.
    if (kind != 0) // a document kind to hand over (the counter windows have none)
        m_state.documentKind = kind;
    return Open::Create;
}

bool ProgramWindowWorkflow::leadsToShopSettings(const AliasEntry& alias) const {
    // An id of 0 means the program has no shop settings entry.
    if (m_config.shopSettingsEntry == 0)
        return false;
    // The entry and every menu above it must be open to this level.
    for (int id = m_config.shopSettingsEntry; id != 0; id = m_config.menu.entry(id).parent)
        if (!isEnabled(id))
            return false;
    try {
        Connection connection(alias, QStringLiteral("shop_identity"));
        return ShopSettingsStore::nameMissing(connection.db());
    } catch (const StoreError&) {
        return false; // the windows opened next tell the engine's message
    }
}

QString ProgramWindowWorkflow::shopIdentityMissing() {
    // Broken by hand: a message box breaks Thai lines inside words.
    return QStringLiteral("ร้านนี้ยังไม่ได้กำหนดข้อมูลร้าน ...\n"
                          "กด แก้ไข แล้วกรอก ชื่อร้าน ที่อยู่ เลขประจำตัวผู้เสียภาษี สาขา\n"
                          "และระบบภาษี แล้วกด บันทึก\n"
                          "ใบเสร็จ ใบเช่า ใบรับซ่อม และเอกสารทุกใบ พิมพ์หัวร้านจากข้อมูลนี้");
}

QString ProgramWindowWorkflow::readShopName(const AliasEntry& alias) {
    try {
        Connection connection(alias, QStringLiteral("shop_name"));
        return ShopSettingsStore::shopName(connection.db());
    } catch (const StoreError&) {
        return {}; // the start page shows the invitation to set it; the skin read has said why
    }
}

QList<std::pair<int, QString>> ProgramWindowWorkflow::startEntries(const AliasEntry& alias) {
    // Works on a copy, so the filtering never changes the config's own list.
    QList<std::pair<int, QString>> entries = m_config.startEntries;
    if (!m_config.startEntriesLeftOut)
        return entries;
    try {
        Connection connection(alias, QStringLiteral("start_entries"));
        const QList<int> out = m_config.startEntriesLeftOut(connection.db());
        // Drops each entry whose id appears in the list the store returned.
        entries.removeIf([&out](const auto& entry) { return out.contains(entry.first); });
    } catch (const StoreError&) {
        // All are offered; the skin read has said why the store cannot be read.
    }
    return entries;
}

SkinChoice ProgramWindowWorkflow::readSkin(const AliasEntry& alias) {
    // A config without a skin reader gives the default SkinChoice and opens no connection.
    if (!m_config.skinSetting)
        return {};
    try {
        Connection connection(alias, QStringLiteral("skin"));
        return SkinChoice::forSetting(m_config.skinSetting(connection.db()));
    } catch (const StoreError& e) {
        // Only this read shows the engine's message. The other store reads stay silent and rely on
        // it.
        m_prompter.information(UserMessage(e));
        return {};
    }
}
