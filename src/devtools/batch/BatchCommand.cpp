/*
 * Sorts a command line into switches with their values and a masked remainder. The constructor
 * copies the arguments after the first into m_remaining, and Take then moves the switches out of
 * it one by one, in the order of the enum and not of the command line. What is left is kept for
 * Trace, so its passwords are masked before the constructor returns.
 */
#include "devtools/batch/BatchCommand.h"

#include "engine/Enum.h"
#include "host/PlatformLog.h"

#include <fmt/ranges.h>

#include <set>

using Host::LogType;
using Type = BatchCommand::Type;

namespace {

// In the order of their types.
constexpr std::string_view kSwitches[] = {
    "",       "-batchMode", "-quit",     "-nographics", "-executeMethod", "-logFile", "-projectPath",
    "-build", "-store",     "-keyStore", "-keyAlias",   "-server",        "-project", "-aab",
};

bool IsPassword(Type type) {
    return type == Type::KeyStore || type == Type::KeyAlias;
}

std::set<std::string> PasswordsIn(const std::vector<std::string>& arguments) {
    std::set<std::string> passwords;
    for (std::size_t i = 1; i < arguments.size(); ++i)
        for (const Type type : {Type::KeyStore, Type::KeyAlias})
            if (arguments[i - 1] == BatchCommand::GetCommand(type))
                passwords.insert(arguments[i]);
    return passwords;
}

} // namespace

BatchCommand::BatchCommand(std::vector<std::string> arguments) {
    if (arguments.empty())
        throw std::invalid_argument("the command line is empty");
    m_args[Type::EnginePath] = arguments.front();
    m_remaining.assign(arguments.begin() + 1, arguments.end());
    // The switches without a value come first in the enum, so their first occurrences are gone
    // before a value is read: `-build -quit QA` gives Build the value QA.
    for (const auto& member : Gostop::kEnumMembers<Type>)
        if (member.value != Type::EnginePath)
            Take(member.value);

    // A password is left over when its switch is repeated, or was itself taken for another switch's value.
    std::set<std::string> passwords = PasswordsIn(arguments);
    // Taking switches out makes new neighbours, so the remainder is searched as well. In
    // `-keyStore a -keyStore -quit b` it is only there that b directly follows a -keyStore.
    passwords.merge(PasswordsIn(m_remaining));
    std::ranges::replace_if(
        m_remaining, [&](const std::string& argument) { return passwords.contains(argument); }, kMask);
}

void BatchCommand::Take(Type type) {
    const auto found = std::ranges::find(m_remaining, GetCommand(type));
    if (found == m_remaining.end())
        return;
    // A switch at the very end has no element after it, so found[1] below must not be reached.
    if (HasValue(type) && found + 1 == m_remaining.end())
        throw std::invalid_argument(*found + " needs a value");
    m_args[type] = HasValue(type) ? found[1] : "";
    // This invalidates found, so the value has to be copied out first.
    m_remaining.erase(found, found + (HasValue(type) ? 2 : 1));
}

std::string_view BatchCommand::GetCommand(Type type) {
    // The array is indexed by the enumerator's number, so a value outside the enum is turned away
    // here.
    if (type != Type::EnginePath && Gostop::IsEnumMember(type))
        return kSwitches[Gostop::ToNumber(type)];
    Host::PlatformLog::Write(LogType::Error, "Unkown Command");
    return {};
}

bool BatchCommand::HasValue(Type type) {
    return type != Type::BatchMode && type != Type::Quit && type != Type::NoGraphics;
}

std::optional<std::string> BatchCommand::TryGetValue(Type type) const {
    const auto found = m_args.find(type);
    return found == m_args.end() ? std::nullopt : std::optional(found->second);
}

void BatchCommand::Trace() const {
    std::string found = "Find Command List";
    for (const auto& [type, value] : m_args)
        found += fmt::format("\n{0} {1}", type, IsPassword(type) ? kMask : value);
    Host::PlatformLog::Write(LogType::Log, found);
    if (!m_remaining.empty())
        Host::PlatformLog::Write(LogType::Log, fmt::format("Remain Command List\n{}", fmt::join(m_remaining, "\n")));
}
