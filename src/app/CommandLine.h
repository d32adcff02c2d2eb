// The options that every program of the game understands.
#pragma once

#include "host/Options.h"

#include <QCommandLineParser>

#include <functional>
#include <stdexcept>

class CommandLine {
public:
    // The caller's fault: reported in one line, with exit status 2.
    struct Error : std::runtime_error {
        using runtime_error::runtime_error;
    };

    // `extra` are the program's own options.
    CommandLine(QString program, const QString& description, const QList<QCommandLineOption>& extra = {});

    // Reads the arguments, answers --help and --version, and otherwise runs the program. Gives the exit status.
    int Run(int argc, char** argv, const std::function<int()>& program);

    Host::Options GameOptions(bool isRelease) const;
    const QCommandLineParser& Parser() const { return m_parser; }

private:
    void Parse(int argc, char** argv);

    QString m_program;
    QCommandLineParser m_parser;
};
