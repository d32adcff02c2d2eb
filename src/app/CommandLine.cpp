/*
 * Turns the command line into the options of the host and the exit status of the process. The
 * constructor declares the options, Run parses them and calls the program, and the program then
 * asks GameOptions for the checked values. A bad value therefore surfaces inside Run, which
 * catches it like any other exception.
 */
#include "app/CommandLine.h"

#include "framework/environment/ZPH_Environment.h"

#include <QStandardPaths>

#include <boost/describe/enum_from_string.hpp>
#include <fmt/format.h>

namespace {

constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// The enum value serves only as a check; the name itself is passed on, and it has to match an
// enumerator exactly, so "birch" is refused where "Birch" is accepted.
std::string Edition(const QString& name) {
    Vosk::ProjectType edition{};
    if (!boost::describe::enum_from_string(name.toUtf8().constData(), edition))
        throw CommandLine::Error(fmt::format("there is no edition '{}'", name.toStdString()));
    return name.toStdString();
}

Host::RuntimePlatform PlatformNamed(const QString& name) {
    if (name != "desktop" && name != "android")
        throw CommandLine::Error(fmt::format("there is no platform '{}'", name.toStdString()));
    return name == "android" ? Host::RuntimePlatform::Android : Host::RuntimePlatform::Desktop;
}

std::filesystem::path DefaultDataDir(const Host::Options& options) {
    const std::filesystem::path home =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    // A development run of Birch gets gostop-dev/Birch and a release run gostop/Birch, so the two
    // never share a record by default.
    return home / (options.isRelease ? "gostop" : "gostop-dev") / options.edition;
}

} // namespace

CommandLine::CommandLine(QString program, const QString& description, const QList<QCommandLineOption>& extra)
    : m_program(std::move(program)) {
    m_parser.setApplicationDescription(description);
    m_parser.addOptions({
        {"edition", "Alder, Birch, Cedar, Maple or Willow (default: Birch, the one without ads).", "NAME", "Birch"},
        {"platform", "desktop (the default), or android for the phone's code paths.", "NAME", "desktop"},
        {"data-dir", "Where the record and settings are kept (default: the XDG data folder).", "DIR"},
        {"cloud", "The file that plays the cloud (default: inside the data folder).", "FILE"},
    });
    m_parser.addOptions(extra);
    m_parser.addOptions({{"help", "Shows this help."}, {"version", "Shows the version."}});
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& program) {
    try {
        // Parsing reports errors by throwing, so nothing here ends the process before the status
        // is returned.
        Parse(argc, argv);
        // Help wins over the version. Both come before the check of names in GameOptions, so
        // "--edition Oak --help" still prints the help.
        if (m_parser.isSet("help"))
            fmt::print("{}", m_parser.helpText().replace("<executable_name>", m_program).toStdString());
        else if (m_parser.isSet("version"))
            fmt::print("{} {}\n", m_program.toStdString(), GOSTOP_VERSION);
        else
            return program();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", m_program.toStdString(), error.what());
        // Error means wrong usage and gives 2; any other exception, such as one from the running
        // game, gives 1.
        return dynamic_cast<const Error*>(&error) ? kExitUsage : kExitFailure;
    }
}

void CommandLine::Parse(int argc, char** argv) {
    if (!m_parser.parse(QStringList(argv, argv + argc)))
        throw Error(m_parser.errorText().toStdString());
    if (!m_parser.positionalArguments().isEmpty())
        throw Error(fmt::format("unexpected argument '{}'", m_parser.positionalArguments().front().toStdString()));
}

Host::Options CommandLine::GameOptions(bool isRelease) const {
    Host::Options options{.edition = Edition(m_parser.value("edition")),
                          .platform = PlatformNamed(m_parser.value("platform")),
                          .isRelease = isRelease,
                          .dataDir = m_parser.value("data-dir").toStdString(),
                          .cloudFile = m_parser.value("cloud").toStdString()};
    // The default folder is built from the edition and isRelease, so those have to be filled in
    // first.
    if (options.dataDir.empty())
        options.dataDir = DefaultDataDir(options);
    options.picturesDir =
        std::filesystem::path(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString()) /
        "gostop";
    return options;
}
