#pragma once

#include "scriptedprompter.h"
#include "testdatabase.h"

#include "shopcore/foundation/localfiles.h"
#include "shopcore/foundation/programstate.h"
#include "shopcore/ui/skin.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The visible menu tree, one line per entry, indented by depth; "-" marks a disabled entry.
inline void dump(const QList<QAction*>& actions, int depth, QStringList& out) {
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        out << QString(depth * 2, QLatin1Char(' ')) +
                   (a->isEnabled() ? QString() : QStringLiteral("-")) + a->text();
        if (a->menu())
            dump(a->menu()->actions(), depth + 1, out);
    }
}

// A folder laid out as the programs are: the program in its own folder, skins and shared pages
// one level up.
struct Install {
    QTemporaryDir root;
    QString program;
    explicit Install(const QString& programFolder) : program(programFolder) {
        QDir(root.path()).mkpath(program);
        write(QStringLiteral("mxskin35.skn"), "QMenuBar { background: #2f5d8a; }");
        write(QStringLiteral("mxskin49.skn"), "QMenuBar { background: #7a4a24; }");
    }
    void write(const QString& name, const QByteArray& text) {
        QFile f(root.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    LocalFiles files() const { return LocalFiles({root.filePath(program)}); }
};

// A program's main window over the test's store, installed in its folder, the skin off before
// and after each test.
class MainWindowFixture : public ::testing::Test {
protected:
    explicit MainWindowFixture(const char* programFolder)
        : install(QString::fromLatin1(programFolder)) {}
    void SetUp() override { Skin::apply({SkinChoice::Kind::Off, {}}, install.files()); }
    void TearDown() override { Skin::apply({SkinChoice::Kind::Off, {}}, install.files()); }

    TestDatabase t;
    Install install;
    ProgramState state;
    ScriptedPrompter prompter;
};
