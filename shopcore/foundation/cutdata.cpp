/*
 * Drives the cut-data window through four steps: open connects and reads the sales prefixes,
 * choose records a prefix, prepare lists the line and header numbers that would go, and cut
 * removes them while the store's exclusive use is held. Each step clears the lists and flags of
 * the later steps, so a cut is possible only after a successful prepare for the current choice.
 * Every change is announced through changed(). Failures become a message through the prompter,
 * never an exception.
 */
#include "cutdata.h"
#include "connection.h"
#include "databasetools.h"
#include "exclusiveuse.h"
#include "maintenance.h"
#include "maintenancetext.h"
#include "prompter.h"
#include "storeerror.h"

CutData::CutData(const AliasEntry& alias, Prompter& prompter, QObject* parent)
    : QObject(parent), m_alias(alias), m_prompter(prompter) {}

CutData::~CutData() = default;

bool CutData::open() {
    try {
        // The connection is kept across later calls of open; only a failure drops it, so the next
        // open connects afresh.
        if (!m_connection)
            m_connection = std::make_unique<Connection>(m_alias, QStringLiteral("cut-data"));
        m_prefixes = Maintenance::salesPrefixes(m_connection->db());
    } catch (const StoreError& e) {
        m_connection.reset();
        m_prompter.information(DatabaseTools::failureText(MaintenanceText::OpenFailed, e));
        return false;
    }
    m_chosen.clear();
    m_lines.clear();
    m_headers.clear();
    m_prepareEnabled = false;
    m_cutEnabled = false;
    emit changed();
    return true;
}

void CutData::choose(const QString& prefix) {
    m_chosen = prefix;
    m_prepareEnabled = !prefix.isEmpty();
    m_cutEnabled = false;
    m_lines.clear();
    m_headers.clear();
    emit changed();
}

void CutData::prepare() {
    // Without a connection (open failed) or a chosen prefix there is nothing to list.
    if (!m_connection || m_chosen.isEmpty())
        return;
    try {
        m_lines = Maintenance::saleLineNumbers(m_connection->db(), m_chosen);
        m_headers = Maintenance::saleHeaderNumbers(m_connection->db(), m_chosen);
        // Enabled only when both lists were read; a failure in either clears both.
        m_cutEnabled = true;
    } catch (const StoreError& e) {
        m_lines.clear();
        m_headers.clear();
        m_cutEnabled = false;
        m_prompter.information(DatabaseTools::failureText(MaintenanceText::ReadFailed, e));
    }
    emit changed();
}

bool CutData::cut() {
    if (!m_connection || !m_cutEnabled)
        return false;
    try {
        // Exclusive use lasts only to the end of this try block; a refusal arrives as a StoreError
        // whose message failureText shows alone.
        ExclusiveUse exclusive(m_connection->db(), MaintenanceText::ToolsBusy);
        Maintenance::cutSales(m_connection->db(), m_chosen);
    } catch (const StoreError& e) {
        m_prompter.information(DatabaseTools::failureText(MaintenanceText::CutFailed, e));
        return false;
    }
    m_lines.clear();
    m_headers.clear();
    m_cutEnabled = false;
    reloadPrefixes();
    emit changed();
    m_prompter.information(MaintenanceText::onScreen(MaintenanceText::CutDone));
    return true;
}

void CutData::reloadPrefixes() {
    try {
        m_prefixes = Maintenance::salesPrefixes(m_connection->db());
    } catch (const StoreError&) {
        // The cut is done; the list shows what it showed until the window opens again.
    }
}
