#pragma once

#include <QStringList>

// One screen's station: `args` are what follows the screen's name and the go file on the
// command line (`edit_station GO SCREEN ARGS...`). It opens its record for edit and says "editing
// WHAT", waits for the go file, makes its change and saves, saying "saved WHAT" when the save went
// through and "told TEXT" for every message. The exit code: 0 once saved or refused, 1 when it
// could not start, 2 for arguments it does not know.
using StationMain = int (*)(const QString& goFile, const QStringList& args);

int billingStation(const QString& goFile, const QStringList& args);
int jobStation(const QString& goFile, const QStringList& args);
int quotationStation(const QString& goFile, const QStringList& args);
int withdrawalStation(const QString& goFile, const QStringList& args);
int repairSettingsStation(const QString& goFile, const QStringList& args);
int retailSettingsStation(const QString& goFile, const QStringList& args);
int rentalSettingsStation(const QString& goFile, const QStringList& args);
