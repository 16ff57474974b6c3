#include "programicon.h"

#include <QApplication>
#include <QFile>

static void initIcons() {
    // The icons live in a static library: its resources are registered by hand.
    Q_INIT_RESOURCE(tekvo_icons);
}

namespace ProgramIcon {

QIcon of(const QString& program) {
    initIcons();
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral(":/icons/%1-%2.png").arg(program).arg(size);
        if (QFile::exists(file))
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

void install(QApplication& app, const QString& program) {
    const QIcon icon = of(program);
    if (!icon.isNull())
        app.setWindowIcon(icon);
}

} // namespace ProgramIcon
