/*
 * Runs the admin tool on the process arguments without the program name, using the standard
 * streams. The echo callback clears the terminal's ECHO bit so typed secrets are not shown.
 */
#include "admintool.h"

#include <QCoreApplication>
#include <cstdio>
#include <termios.h>
#include <unistd.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QTextStream in(stdin);
    // Questions are asked only of a terminal; "--password-file -" reads the standard input.
    AdminTool tool(out, err, isatty(STDIN_FILENO) ? &in : nullptr, &in);
    tool.setEchoControl([](bool on) {
        termios t{};
        if (tcgetattr(STDIN_FILENO, &t) != 0)
            return;
        if (on)
            t.c_lflag |= ECHO;
        else
            t.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &t);
    });
    return tool.run(app.arguments().mid(1));
}
