// The base of the platforms' builders: what every build is configured with, and the order of its steps.
#pragma once

#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

class BatchBuilderForCommon {
public:
    enum class BuildType { QA, RELEASE };
    BOOST_DESCRIBE_NESTED_ENUM(BuildType, QA, RELEASE)

    virtual ~BatchBuilderForCommon() = default;

    // Logs the configuration and builds. Throws when no package has been made.
    void Run();

    std::string BinaryFileName;
    std::string identifier;
    std::string productName;
    std::vector<std::string> levels;
    BuildType buildType = BuildType::QA;
    std::string outputDir;
    bool development = false;
    bool usePlayerLog = false;

protected:
    using Settings = std::vector<std::pair<std::string_view, std::string>>;

    // For the log, so without passwords.
    virtual Settings PlatformSettings() const = 0;

    virtual void BackUp() {}
    virtual void BuildSetting() = 0;
    // Also after a failure.
    virtual void Restore() {}

private:
    void Trace() const;
};
