#pragma once

#include <QIcon>
#include <QString>

class QApplication;

// The programs' own icons ("mervand30", "lendaro30", "mendaro30"), carried inside the library
// in every size the desktop asks for.
namespace ProgramIcon {

// The icon of a program; a null icon for a name that is none of them.
QIcon of(const QString& program);
// Makes it the icon of every window of the application.
void install(QApplication& app, const QString& program);

} // namespace ProgramIcon
