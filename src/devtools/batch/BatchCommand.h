// The command line of a batch build. Only a switch's first occurrence counts, and whatever follows it is its value.
#pragma once

#include <boost/describe/enum.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BatchCommand {
public:
    enum class Type {
        EnginePath, // The first argument, which has no switch.
        BatchMode,
        Quit,
        NoGraphics,
        ExcuteMethod,
        LogFile,
        ProjectPath,
        Build,
        Store,
        KeyStore,
        KeyAlias,
        Server,
        Project,
        AndroidBuildAAB,
    };
    BOOST_DESCRIBE_NESTED_ENUM(Type, EnginePath, BatchMode, Quit, NoGraphics, ExcuteMethod, LogFile, ProjectPath, Build,
                               Store, KeyStore, KeyAlias, Server, Project, AndroidBuildAAB)

    // What the log shows in place of a password.
    static constexpr std::string_view kMask = "********";

    // Throws std::invalid_argument when there is no argument, or when the last one lacks its value.
    explicit BatchCommand(std::vector<std::string> arguments);

    static std::string_view GetCommand(Type type);
    static bool HasValue(Type type);

    // The empty text for a switch that takes no value.
    std::optional<std::string> TryGetValue(Type type) const;

    // Logs the switches, and the arguments that were not recognised.
    void Trace() const;

private:
    void Take(Type type);

    std::map<Type, std::string> m_args;
    // With passwords masked.
    std::vector<std::string> m_remaining;
};
