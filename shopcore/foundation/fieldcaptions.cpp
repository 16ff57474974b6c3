/*
 * Turns a stored field name into the caption the user sees. FieldCaption uppercases the field name
 * and looks it up in a fixed table, first qualified by its table and then bare. Next it tries the
 * numbered-settings rules in numberedCaption, and as a last resort it returns the uppercased name
 * itself. The table is built once, on the first call to captions(), and is shared by every later
 * lookup. numberedCaption needs no state of its own beyond its compiled pattern.
 */
#include "fieldcaptions.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Captions by field name, as the screens and the printed documents name the fields. A name
// that means different things in different tables is given with its table ("TABLE.FIELD").
const QHash<QString, QString>& captions() {
    // A function-local static is initialised once, on first use, and C++ makes that first
    // initialisation safe when two threads call at once. Every later call returns the same hash
    // without rebuilding it.
    static const QHash<QString, QString> all = [] {
        // Keys are written in upper case because FieldCaption uppercases the field before looking
        // it up. A qualified key keeps its table part exactly as written here ("v_rent_sys",
        // "Supply"), because the table argument is not uppercased.
        const std::pair<const char*, const char*> pairs[] = {
            // the shop record and the programs' settings
            {"OF_NAME", "ชื่อสถานประกอบการ"},
            {"OF_CODE", "รหัสสถานประกอบการ"},
            {"OF_ADD1", "ที่อยู่ บรรทัดที่ 1"},
            {"OF_ADD2", "ที่อยู่ บรรทัดที่ 2"},
            {"OF_ADD3", "ที่อยู่ บรรทัดที่ 3"},
            {"OF_ADD4", "จังหวัด"},
            {"OF_ADD5", "ที่อยู่ (อื่น)"},
            {"OF_ZIP", "รหัสไปรษณีย์"},
            {"OF_TAXID", "เลขประจำตัวผู้เสียภาษี"},
            {"OF_TEL", "โทร."},
            {"OF_FAX", "โทร. / Fax"},
            {"OF_EMAIL", "อีเมล"},
            {"OF_PHEAD", "หัวกระดาษ"},
            {"OF_STATE", "สถานะ"},
            {"OF_BRANCH", "สาขา"},
            {"POS_REGNO", "หมายเลขเครื่อง POS"},
            {"PP_ID", "พร้อมเพย์"},
            // the first numbers of the series set up on the first day
            {"SERIES_HEAD", "หมวดเลขที่เอกสาร"},
            {"FIRST_NO", "เลขที่ใบแรก"},
            {"PP_BILLER", "รหัสผู้รับชำระ พร้อมเพย์"},
            {"PP_REF2", "เลขอ้างอิง 2 ของพร้อมเพย์"},
            {"VAT_INCL", "ราคาขายรวมภาษีมูลค่าเพิ่ม"},
            {"VAT_REG", "จดทะเบียนภาษีมูลค่าเพิ่ม"},
            {"CASH_CUST", "ลูกค้าขายเงินสด"},
            // the layouts of the scales' codes
            {"SC_PREFIX", "รหัสนำหน้าบาร์โค้ดเครื่องชั่ง"},
            {"SC_KIND", "ชนิดบาร์โค้ดเครื่องชั่ง (ราคา / น้ำหนัก)"},
            {"VAT_REF", "อ้างอิงประกาศอัตราภาษี"},
            {"COM_PORT", "พอร์ตลิ้นชักเก็บเงิน"},
            {"SKIN_BUSINESS", "รูปแบบหน้าจอ"},
            {"SKIN_RENT", "รูปแบบหน้าจอ"},
            {"SKIN_SERVICE", "รูปแบบหน้าจอ"},
            {"PRN_PREVIEW", "การพิมพ์"},
            {"PRN_LOGO", "พิมพ์โลโก้"},
            {"BUSINESS", "ประเภทธุรกิจ"},
            {"BUSI_NAME", "ชื่อประเภทธุรกิจ"},
            {"TYPE_BUSINESS", "ประเภทธุรกิจ"},
            {"REMARK1", "หมายเหตุ บรรทัดที่ 1"},
            {"REMARK2", "หมายเหตุ บรรทัดที่ 2"},
            {"REMARK3", "หมายเหตุ บรรทัดที่ 3"},
            {"CATAGORY", "หมวดงาน"},
            {"v_rent_sys.PREFIX1", "หมวดใบเช่า"},
            {"v_rent_sys.PREFIX2", "หมวดใบคืน"},
            {"v_rent_sys.PREFIX3", "หมวดใบซื้อ"},
            {"v_rent_sys.PREFIX4", "หมวดใบซื้อ VAT"},
            {"v_rent_sys.HEAD1", "หัวใบสำคัญเช่า / ยืม"},
            {"v_rent_sys.FOOT1", "หมายเหตุใบสำคัญเช่า / ยืม"},
            {"v_rent_sys.HEAD2", "หัวใบสำคัญคืน"},
            {"v_rent_sys.FOOT2", "หมายเหตุใบสำคัญคืน"},
            {"F_PER1", "ภาษีมูลค่าเพิ่ม"},
            {"F_PER2", "ค่าแรง"},
            {"F_PER3", "ส่วนลด"},
            // parties
            {"CUST_NO", "รหัสลูกค้า"},
            {"CUST_NAME", "ชื่อลูกค้า"},
            {"CUST_ADD1", "ที่อยู่ บรรทัดที่ 1"},
            {"CUST_ADD2", "ที่อยู่ บรรทัดที่ 2"},
            {"CUST_ADD3", "ที่อยู่ บรรทัดที่ 3"},
            {"CUST_ADD4", "จังหวัด"},
            {"CUST_ADD5", "ที่อยู่ (อื่น)"},
            {"CUST_ZIP", "รหัสไปรษณีย์"},
            {"CUST_TEL", "โทร."},
            {"CUST_FAX", "โทร. / Fax"},
            {"CUST_ATTN", "ผู้ติดต่อ"},
            {"CUST_BIRTH", "วันเกิด"},
            {"CUST_BRANCH", "สาขา"},
            {"CUST_CARD", "เลขประจำตัวผู้เสียภาษี"},
            {"CUST_CRE", "เครดิต"},
            {"CUST_FLAG", "สถานะ"},
            {"CUST_GROUP", "เกรด / กลุ่ม"},
            {"CUST_HEAD", "คำนำหน้า"},
            {"Supply.CUST_NO", "รหัสผู้ขาย"},
            {"Supply.CUST_NAME", "ชื่อผู้ขาย"},
            {"SALE_NO", "รหัสพนักงานขาย"},
            {"SALE_NAME", "ชื่อพนักงานขาย"},
            {"SALE_ADD1", "ที่อยู่ บรรทัดที่ 1"},
            {"SALE_ADD2", "ที่อยู่ บรรทัดที่ 2"},
            {"SALE_ADD3", "ที่อยู่ บรรทัดที่ 3"},
            {"SALE_ADD4", "จังหวัด"},
            {"SALE_ZIP", "รหัสไปรษณีย์"},
            {"SALE_TEL", "โทร."},
            // products and rental items
            {"PRO_NO", "รหัสสินค้า"},
            {"PRO_NAME", "ชื่อสินค้า"},
            {"PRO_UNIT", "หน่วยนับ"},
            {"PRO_GROUP", "กลุ่มสินค้า"},
            {"PRO_PACK", "บรรจุ"},
            {"ATTRIB", "รายละเอียด"},
            {"ATTRIB2", "รายละเอียด 2"},
            {"F_VAT", "ภาษี"},
            {"WARN_TERM", "เวลารับประกัน"},
            {"WARN_DATE", "วันหมดประกัน"},
            {"LAST_BUY", "ซื้อครั้งสุดท้าย"},
            {"LAST_SALE", "ขายครั้งสุดท้าย"},
            {"INVEN_NO", "เลขที่สินค้าคงคลัง"},
            {"KIND", "ประเภท"},
            // documents and their lines
            {"INV_NO", "เลขที่เอกสาร"},
            {"INV_TYPE", "ประเภทเอกสาร"},
            {"INV_DATE", "วันที่"},
            {"RET_NO", "เลขที่ใบคืน"},
            {"RET_DATE", "วันที่คืน"},
            {"REF_BILL", "อ้างถึงเอกสาร"},
            {"REF_NO", "อ้างถึงเลขที่"},
            {"REF_DATE", "วันที่เอกสารที่อ้างถึง"},
            {"REASON", "เหตุผล"},
            {"REF_ORDER", "อ้างถึง"},
            {"P_BILL", "รหัสวางบิล"},
            {"P_DATE", "วันที่วางบิล"},
            {"M_DATE", "วันที่รับเงิน"},
            {"C_DATE", "วันที่เช็ค"},
            {"BANK", "ธนาคาร"},
            {"BRANCH", "สาขา"},
            {"CHE_NO", "เลขที่เช็ค"},
            {"DUE_DATE", "วันครบกำหนดชำระ"},
            {"GET_BILL", "วันที่รับวางบิล"},
            {"GET_MONEY", "วันที่นัดรับเงิน"},
            {"MONEY_OK", "วันที่ได้รับเงิน"},
            {"ID_CODE1", "รหัสอ้างอิง 1"},
            {"ID_CODE2", "รหัสอ้างอิง 2"},
            {"ID_CODE3", "รหัสอ้างอิง 3"},
            {"ID_CODE4", "รหัสอ้างอิง 4"},
            {"FP", "สถานะการพิมพ์"},
            {"FG_END", "สถานะเอกสาร"},
            {"FG_BYE", "สถานะการชำระ"},
            {"V_STATUS", "สถานะรายการ"},
            {"CANC_NO", "เลขที่เอกสารที่ยกเลิก"},
            {"CANC_DATE", "วันที่ยกเลิก"},
            {"CANC_CODE", "รหัสผู้ยกเลิก"},
            {"CANC_NAME", "ชื่อผู้ยกเลิก"},
            {"QUE_NO", "เลขที่ใบเสนอราคาล่าสุด"},
            // shifts and Z reports
            {"STATION", "รหัสเครื่อง"},
            {"OPEN_DATE", "วันที่เปิดกะ"},
            {"OPEN_USER", "ผู้เปิดกะ"},
            {"Z_NO", "เลขที่รายงาน Z"},
            {"Z_DATE", "วันที่ปิดกะ"},
            {"Z_USER", "ผู้ปิดกะ"},
            {"CASH_DATE", "วันที่นำเงินเข้าออก"},
            {"CASH_REASON", "เหตุผลการนำเงินเข้าออก"},
            {"CASH_USER", "ผู้นำเงินเข้าออก"},
            // rentals
            {"V_BILL", "เลขที่ใบเช่า"},
            {"R_BILL", "เลขที่ใบคืน"},
            {"S_BILL", "เลขที่ใบสำคัญ"},
            {"V_CODE", "รหัสสินค้า"},
            {"V_NAME", "ชื่อสินค้า"},
            {"V_MEDIA", "รหัสประเภท"},
            {"V_DESCRIP", "ชื่อประเภท"},
            {"V_KIND", "ประเภท"},
            {"V_MSTAR", "นักแสดงนำชาย"},
            {"V_WSTAR", "นักแสดงนำหญิง"},
            {"V_DIRECTOR", "ผู้กำกับ"},
            {"V_COMPANY", "บริษัท"},
            {"M_CODE", "รหัสสมาชิก"},
            {"M_F_VAT", "ภาษี"},
            {"F_END", "สถานะรายการเช่า"},
            {"F_OK", "สถานะการคืน"},
            {"GRADE", "เกรด"},
            // repairs
            {"SERV_NO", "เลขที่ใบรับซ่อม"},
            {"SERV_DATE", "วันที่รับซ่อม"},
            {"TYPE", "ประเภทสินค้า"},
            {"BRAND", "ยี่ห้อ"},
            {"MODEL", "รุ่น"},
            {"COLOR", "สี"},
            {"SER_NO1", "หมายเลขเครื่อง"},
            {"SER_NO2", "หมายเลขเครื่อง 2"},
            {"LOCATE", "ที่เก็บ"},
            {"STATUS", "อาการเสีย"},
            {"DAMAGE", "สภาพความเสียหาย"},
            {"RECIEVE_NO", "ผู้รับเครื่อง"},
            {"MAKER_NO", "รหัสช่าง"},
            {"MAKER_NAME", "ชื่อช่าง"},
            {"EVAL_DATE", "วันที่ประเมิน"},
            {"FINI_DATE", "วันที่ซ่อมเสร็จ"},
            {"RECV_DATE", "วันที่ส่งคืน"},
            {"REM", "หมายเหตุ"},
            {"REM2", "หมายเหตุ 2"},
            {"SPR_NO", "รหัสอะไหล่"},
            {"DESCRIP", "รายการ"},
            {"U_NAME", "หน่วยนับ"},
            {"MAK_NO", "รหัสช่าง"},
            {"MAK_NAME", "ชื่อช่าง"},
            {"MAK_ADD1", "ที่อยู่ บรรทัดที่ 1"},
            {"MAK_ADD2", "ที่อยู่ บรรทัดที่ 2"},
            {"MAK_ADD3", "ที่อยู่ บรรทัดที่ 3"},
            {"MAK_ADD4", "จังหวัด"},
            {"MAK_ZIP", "รหัสไปรษณีย์"},
            {"MAK_TEL", "โทร."},
            // users
            {"USRNAME", "ชื่อผู้ใช้"},
            {"PASSWD", "รหัสผ่าน"},
            {"NAME", "ชื่อ"},
            {"POSITION", "ตำแหน่ง"},
        };
        QHash<QString, QString> h;
        // Field names are plain ASCII and are read as Latin-1, while the captions are Thai text in
        // the source's UTF-8 encoding. Decoding the captions as Latin-1 would garble them. A later
        // pair with the same key would replace an earlier one in the hash.
        for (const auto& [field, caption] : pairs)
            h.insert(QString::fromLatin1(field), QString::fromUtf8(caption));
        return h;
    }();
    return all;
}

// The numbered settings and the number queue: a caption with the number.
QString numberedCaption(const QString& table, const QString& field) {
    // The name must be exactly one of the five stems followed by digits and nothing else. PREFIX12
    // matches with stem PREFIX and number 12, while PREFIX alone or PREFIX1A does not match.
    static const QRegularExpression numbered(
        QStringLiteral("^(PREFIX|LINE|VIEW|HEAD|FOOT)(\\d+)$"));
    // The field reaching here is already uppercased by FieldCaption, so the upper-case stems in
    // the pattern are enough.
    const QRegularExpressionMatch m = numbered.match(field);
    if (m.hasMatch()) {
        const QString stem = m.captured(1);
        const QString n = m.captured(2);
        if (stem == QLatin1String("PREFIX"))
            return QStringLiteral("หมวดเอกสาร %1").arg(n);
        // The same LINE stem gets one caption in the Sevrsys table and another everywhere else.
        // The table name is compared without regard to case, so SEVRSYS and sevrsys are treated
        // the same.
        if (stem == QLatin1String("LINE"))
            return table.compare(QLatin1String("Sevrsys"), Qt::CaseInsensitive) == 0
                       ? QStringLiteral("ข้อความบรรทัดที่ %1").arg(n)
                       : QStringLiteral("รูปแบบการพิมพ์ %1").arg(n);
        if (stem == QLatin1String("VIEW"))
            return QStringLiteral("การแสดงก่อนพิมพ์ %1").arg(n);
        if (stem == QLatin1String("HEAD"))
            return QStringLiteral("หัวเอกสาร %1").arg(n);
        // Only FOOT is left when the other four stems have not matched, so it needs no test of its
        // own.
        return QStringLiteral("หมายเหตุเอกสาร %1").arg(n);
    }
    // The numbered check runs first, so a Que field named like PREFIX3 still gets the numbered
    // caption. Any other Que field is shown with a generic caption carrying the field name in
    // parentheses, for example (INV).
    if (table.compare(QLatin1String("Que"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("เลขที่เอกสารล่าสุด (%1)").arg(field);
    // An empty result tells FieldCaption that no rule applied and it should fall back to the name.
    return {};
}

} // namespace

QString FieldCaption(const QString& table, const QString& field) {
    // Upper-casing makes the lookup accept a field in any case, so cust_name and CUST_NAME find
    // the same caption. The uppercased name is also what is shown when nothing else matches.
    const QString name = field.toUpper();
    const auto& all = captions();
    // The table-qualified key is tried first, so a name that means different things in different
    // tables gets its table's caption. FieldCaption("Supply", "cust_no") finds Supply.CUST_NO.
    // FieldCaption("supply", "cust_no") misses it, because the table part is case-sensitive, and
    // falls through to the bare CUST_NO.
    if (const auto it = all.constFind(table + QLatin1Char('.') + name); it != all.cend())
        return *it;
    // A bare key serves every table without a qualified entry of its own. For example, CUST_NO in
    // any table other than Supply gets the customer-code caption.
    if (const auto it = all.constFind(name); it != all.cend())
        return *it;
    // Names in neither form of the table go to the numbered and Que rules. Only when those give
    // nothing is the uppercased field name itself returned, so the caller always gets non-empty
    // text for a non-empty field name.
    const QString numbered = numberedCaption(table, name);
    return numbered.isEmpty() ? name : numbered;
}
