// gostop-drive: the whole app offscreen on the virtual clock, worked by one command a line.
#include "Game/Data/GameData.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "devtools/DevTools.h"
#include "drive/Driver.h"
#include "host/App.h"
#include "host/Text.h"
#include "host/scene/Scenes.h"
#include "platform/local/FaultInjector.h"

#include <boost/json.hpp>

#include <iostream>
#include <map>
#include <sstream>

namespace {

namespace json = boost::json;

using Arguments = std::istringstream;
using Command = std::function<void(Driver&, Arguments&)>;

// Takes the next word of the line as a T. The exception ends up in Answer, which turns it into an
// error reply, so a bad line does not end the session.
template <class T>
T Read(Arguments& arguments) {
    T value{};
    if (!(arguments >> value))
        throw std::invalid_argument("missing or unreadable argument");
    return value;
}

QPoint ReadPoint(Arguments& arguments) {
    // Read in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated and the two numbers could change places. Fractions are rounded: 10.6 20.2 becomes
    // 11, 20.
    const auto x = Read<double>(arguments);
    return QPointF(x, Read<double>(arguments)).toPoint();
}

// Skips the space after the command and keeps the spaces further on, so names and paths may
// contain them. With nothing left it returns an empty string and does not throw.
std::string ReadRest(Arguments& arguments) {
    std::string rest;
    std::getline(arguments >> std::ws, rest);
    return rest;
}

void Require(bool condition, const char* complaint) {
    if (!condition)
        throw std::invalid_argument(complaint);
}

json::object Look(Driver& driver) {
    json::array controls;
    for (const Control& control : driver.Controls())
        controls.push_back(
            {{"name", control.name}, {"text", control.text}, {"x", control.point.x()}, {"y", control.point.y()}});
    // The record is parsed again so that it nests in the reply as JSON and not as one quoted
    // string.
    return {{"scene", Host::Scenes::ActiveName()},
            {"texts", json::value_from(driver.Texts())},
            {"controls", controls},
            {"record", json::parse(GameData::UserInfo().ToJson())},
            {"errors", json::value_from(driver.TakeErrors())}};
}

// Each command reads its own arguments from what is left of the line and throws to report a
// failure. The look command is not among them, because it returns data where these only succeed or
// fail.
const std::map<std::string, Command> kCommands = {
    {"wait", [](Driver& driver, Arguments& in) { driver.Wait(Read<int>(in)); }},
    {"tap", [](Driver& driver, Arguments& in) { driver.Tap(ReadPoint(in)); }},
    {"click", [](Driver& driver, Arguments& in) { Require(driver.Tap(ReadRest(in)), "no such control came up"); }},
    {"press", [](Driver& driver, Arguments& in) { driver.Press(ReadPoint(in)); }},
    {"move", [](Driver& driver, Arguments& in) { driver.Move(ReadPoint(in)); }},
    {"release", [](Driver& driver, Arguments& in) { driver.Release(ReadPoint(in)); }},
    {"back", [](Driver& driver, Arguments&) { driver.Back(); }},
    {"key", [](Driver& driver, Arguments& in) { Require(driver.Key(ReadRest(in)), "no such key"); }},
    {"type", [](Driver& driver, Arguments& in) { driver.Type(ReadRest(in)); }},
    {"resize",
     [](Driver& driver, Arguments& in) {
         // Read as a point, so the numbers are rounded before the check: a width of 0.4 becomes 0
         // and is refused.
         const QPoint size = ReadPoint(in);
         Require(size.x() > 0 && size.y() > 0, "the size must be positive");
         driver.Resize(QSize(size.x(), size.y()));
     }},
    {"fault", [](Driver&, Arguments& in) { Platform::FaultInjector::Get().Run(ReadRest(in)); }},
    {"shot",
     [](Driver& driver, Arguments& in) {
         // The format is given, so the picture is a PNG whatever the file's name ends in.
         Require(driver.Shot().save(Host::ToQString(ReadRest(in)), "PNG"), "cannot write the file");
     }},
};

json::object Answer(Driver& driver, const std::string& line) {
    Arguments arguments(line);
    try {
        const auto name = Read<std::string>(arguments);
        if (name == "look")
            return Look(driver);
        Require(kCommands.contains(name), "no such command");
        kCommands.at(name)(driver, arguments);
        // Asked after the command has run, since the command itself may have made the app quit.
        return {{Host::App::Instance().HasQuit() ? "quit" : "ok", true}};
    } catch (const std::exception& error) {
        // When the app has quit, an exception on the way is reported as the quit and not as an
        // error, so the caller learns that no more commands will be read.
        return Host::App::Instance().HasQuit() ? json::object{{"quit", true}} : json::object{{"error", error.what()}};
    }
}

Host::Options DriveOptions(const CommandLine& commandLine) {
    const QCommandLineParser& parser = commandLine.Parser();
    Host::Options options = commandLine.GameOptions(!parser.isSet("dev"));
    options.offscreen = true;
    // What a run shares stays with its data, out of the user's pictures.
    options.picturesDir.clear();

    // Past the end of the list, value gives an empty string, which toInt makes 0. So 540 alone
    // becomes 540 by 0 and is refused below as empty, without reading out of range.
    const QStringList size = parser.value("size").split('x');
    options.windowSize = QSize(size.value(0).toInt(), size.value(1).toInt());
    // The number of parts is checked too, since 540x960x2 would otherwise pass as 540 by 960.
    if (size.size() != 2 || options.windowSize->isEmpty())
        throw CommandLine::Error("--size takes WIDTHxHEIGHT");

    // Stays true when no seed is given, so only a seed that was typed can be refused. As toUInt
    // takes no sign of minus, -1 is refused like a word.
    bool isNumber = true;
    if (parser.isSet("seed"))
        options.seed = parser.value("seed").toUInt(&isNumber);
    if (!isNumber)
        throw CommandLine::Error("--seed takes a whole number");
    return options;
}

int Drive(const Host::Options& options) {
    // Declared before the app, so it is there while the app starts and is destroyed after it.
    Driver driver;
    Host::App app(options);
    if (!options.isRelease)
        DevTools::Install();
    GameApp::Start();
    // Testing for the quit first ends the loop without waiting for another line; the end of the
    // input ends it too. Each reply is flushed at once, so a program at the other end of a pipe
    // can read it before it sends the next command.
    for (std::string line; !app.HasQuit() && std::getline(std::cin, line);)
        std::cout << Answer(driver, line) << std::endl;
    driver.CloseWindow();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CommandLine commandLine("gostop-drive", "Plays the game offscreen by commands on standard input.",
                            {{"dev", "Runs the non-release game."},
                             {"seed", "Makes every deal and choice repeatable.", "N"},
                             {"size", "The window's size (default: 540x960).", "WxH", "540x960"}});
    // The options are worked out inside the callback, so a bad --size or --seed throws within
    // commandLine.Run.
    return commandLine.Run(argc, argv, [&] { return Drive(DriveOptions(commandLine)); });
}
