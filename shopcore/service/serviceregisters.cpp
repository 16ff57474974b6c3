/*
 * Builds the configurations of the brand and technician registers for the shared register pattern.
 * Each one fills a RegisterConfig with its table, key and name fields, the entries shown and a
 * search panel from nearestSearch. Nothing is read or written here; the register code that takes
 * the configuration does that work.
 */
#include "serviceregisters.h"

namespace {

// Both registers share this search panel. It has no mode choice, searches by name, jumps to the
// nearest match while typing and finishes on Enter, with one label for both modes.
SearchPanelStyle nearestSearch(const QString& label, const QString& codeColumn,
                               const QString& nameColumn) {
    SearchPanelStyle s;
    s.modeChoice = false;
    s.initialMode = RegisterOrder::Name;
    s.nearestWhileTyping = true;
    s.onEnter = SearchPanelStyle::OnEnter::Finish;
    s.codeModeLabel = s.nameModeLabel = label;
    s.finishCaption = QStringLiteral("&ตกลง");
    s.codeColumn = codeColumn;
    s.nameColumn = nameColumn;
    return s;
}

} // namespace

RegisterConfig brandRegister() {
    RegisterConfig c;
    c.title = QStringLiteral(" ยี่ห้อ");
    c.connectionName = QStringLiteral("ref_brand");
    c.table = QStringLiteral("Brand");
    // One field is both the key and the name.
    c.codeField = QStringLiteral("BRAND");
    c.nameField = QStringLiteral("BRAND");
    // The single entry edits the key itself, so renaming a brand changes its key.
    c.entries = {RegisterEntry::of(QStringLiteral("BRAND"), QStringLiteral("ยี่ห้อ"))};
    c.missingCodeMessage = QStringLiteral("ข้อมูลไม่ครบ ....");
    c.search = nearestSearch(QStringLiteral("ยี่ห้อ ที่ต้องการค้นหา"), QStringLiteral("ยี่ห้อ"),
                             QStringLiteral("ยี่ห้อ"));
    c.recordsGrid = true;
    return c;
}

RegisterConfig technicianRegister() {
    RegisterConfig c;
    c.title = QStringLiteral(" ช่าง");
    c.connectionName = QStringLiteral("ref_maker");
    c.table = QStringLiteral("Maker");
    c.codeField = QStringLiteral("MAK_NO");
    c.nameField = QStringLiteral("MAK_NAME");
    RegisterEntry code = RegisterEntry::of(QStringLiteral("MAK_NO"), QStringLiteral("รหัสช่าง"));
    code.hint = QStringLiteral("( ไม่เกิน 10 หลัก )");
    // The commission is a number entry limited to the percent range, and a new technician starts
    // at "0".
    RegisterEntry commission = RegisterEntry::of(QStringLiteral("MAK_COM"),
                                                 QStringLiteral("ค่าคอมมิชชั่น %"), EntryKind::Number);
    commission.range = NumberRange::Percent;
    commission.onAdd = QStringLiteral("0");
    c.entries = {code,
                 RegisterEntry::of(QStringLiteral("MAK_NAME"), QStringLiteral("ชื่อช่าง")),
                 RegisterEntry::of(QStringLiteral("MAK_ADD1"), QStringLiteral("ที่อยู่")),
                 RegisterEntry::of(QStringLiteral("MAK_ADD2"), QString()),
                 RegisterEntry::of(QStringLiteral("MAK_ADD4"), QStringLiteral("จังหวัด")),
                 RegisterEntry::of(QStringLiteral("MAK_ZIP"), QStringLiteral("รหัสไปรษณีย์")),
                 RegisterEntry::of(QStringLiteral("MAK_TEL"), QStringLiteral("โทร.")),
                 commission};
    c.missingCodeMessage = QStringLiteral("ข้อมูลไม่ครบ ....");
    // A blank commission is stored as zero, which CommissionOf treats as no share.
    c.zeroWhenEmpty = {QStringLiteral("MAK_COM")};
    c.search = nearestSearch(QStringLiteral("ชื่อ ที่ต้องการค้นหา"), QStringLiteral("รหัสช่าง"),
                             QStringLiteral("ชื่อช่าง"));
    c.recordsGrid = true;
    return c;
}
