/*
 * Stands in for Java objects with pairs of maps, one for fields and one for methods, both looked
 * up by name. Class and New pick the maps by class name, and a name they do not know throws. To
 * share, the game fills an intent, wraps it with createChooser and passes that to startActivity,
 * which reports it and opens a screen. Some methods hold a pointer to the runtime, and every
 * object refers to the fault injector, so both must outlive the handles.
 */
#include "platform/local/phone/LocalAndroidRuntime.h"

#include "platform/local/LocalScreen.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Platform {
namespace {

constexpr int kApiLevel = 33;
constexpr std::string_view kIntentClass = "android.content.Intent";
const std::string kPackageName = "local.gostop";
const std::string kReceiverName = "local.share";

using Arguments = const AndroidArguments&;

// Throws std::bad_variant_access if the value holds anything but text; ObjectOf does the same for
// handles.
const std::string& TextOf(const AndroidValue& value) {
    return std::get<std::string>(value);
}

const AndroidHandle& ObjectOf(const AndroidValue& value) {
    return std::get<AndroidHandle>(value);
}

// An address stands for the text that it holds.
std::string Spell(const AndroidValue& value) {
    // A handle must have an "address" field, as those from UriForFile do; any other makes Field
    // throw. The number 1 becomes "1".
    if (const auto* uri = std::get_if<AndroidHandle>(&value))
        return (*uri)->Get<std::string>("address");
    return std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value)) : TextOf(value);
}

// The value is fixed when the object is made, so each call gives the same one, whatever has
// changed since.
auto Giving(AndroidValue value) {
    return [value](auto&, Arguments) { return value; };
}

// The call gives back the value that was set, not the object, so such calls cannot be chained on
// the intent.
auto Setting(std::string field) {
    return [field](auto& self, Arguments given) { return self[field] = given.at(0); };
}

} // namespace

class LocalAndroidRuntime::Object : public AndroidObject {
public:
    Object(Fields initial, Methods methods, FaultInjector& faults)
        : fields(std::move(initial)), m_methods(std::move(methods)), m_faults(faults) {}

    AndroidValue Field(const std::string& name) const override {
        if (!fields.contains(name))
            throw std::runtime_error("No such field: " + name);
        return fields.at(name);
    }

    // A missing method and an injected fault end in the same exception, but a missing one never
    // reaches the injector. The method works on the object's own fields, so what it writes is
    // there for the next call.
    AndroidValue Call(const std::string& method, Arguments arguments) override {
        if (!m_methods.contains(method) || m_faults.Meet("android." + method) != Fault::None)
            throw std::runtime_error("Cannot call " + method);
        return m_methods.at(method)(fields, arguments);
    }

    // Public because StartActivity goes through all the fields, while Field only finds one by its
    // name.
    Fields fields;

private:
    Methods m_methods;
    FaultInjector& m_faults;
};

LocalAndroidRuntime::LocalAndroidRuntime(const std::filesystem::path& dataDir, FaultInjector& faults)
    : m_dataDir(dataDir), m_report(dataDir / "reports/intents.jsonl"), m_faults(faults) {}

AndroidHandle LocalAndroidRuntime::Make(Fields fields, Methods methods) const {
    return std::make_shared<Object>(std::move(fields), std::move(methods), m_faults);
}

AndroidHandle LocalAndroidRuntime::Class(std::string_view name) {
    const auto uriForFile = [this](Fields&, Arguments given) {
        return UriForFile(TextOf(given.at(1)), ObjectOf(given.at(2))->Get<std::string>("path"));
    };
    if (name == kPlayerClass)
        return Make({{"currentActivity", Activity()}});
    if (name == kIntentClass)
        return IntentClass();
    if (name == "android.os.Build$VERSION")
        return Make({{"SDK_INT", kApiLevel}});
    if (name == "android.os.Looper")
        return Make({}, {{"getMainLooper", Giving(MainLooper())}});
    if (name == "android.content.pm.PackageManager")
        return Make({{"MATCH_DEFAULT_ONLY", 0x10000}});
    if (name == "androidx.core.content.FileProvider")
        return Make({}, {{"getUriForFile", uriForFile}});
    throw std::runtime_error(fmt::format("No such class: {}", name));
}

AndroidHandle LocalAndroidRuntime::New(std::string_view className, Arguments arguments) {
    if (className == kIntentClass)
        return NewIntent();
    if (className == "java.lang.Exception")
        return Make({{"message", arguments.at(0)}});
    if (className != "java.io.File")
        throw std::runtime_error(fmt::format("No such class: {}", className));
    const std::string& path = TextOf(arguments.at(0));
    // The object keeps the path as the game gave it; only the check looks in the data folder. The
    // check is made here, once, so a file written later needs a new object to be seen.
    return Make({{"path", path}}, {{"exists", Giving(std::filesystem::exists(OnThisMachine(path)))}});
}

// The data folder stands for the phone's /data/data/<package>/.
std::filesystem::path LocalAndroidRuntime::OnThisMachine(const std::string& path) const {
    constexpr std::string_view kPrivateFolders = "/data/data/";
    if (!path.starts_with(kPrivateFolders))
        return path;
    // The search starts behind the prefix, at the package name, which is dropped whatever it is:
    // "/data/data/local.gostop/files/a.png" becomes "files/a.png" below the data folder.
    return m_dataDir / path.substr(path.find('/', kPrivateFolders.size()) + 1);
}

AndroidHandle LocalAndroidRuntime::IntentClass() const {
    const auto createChooser = [this](Fields&, Arguments given) {
        return Make({{"intent", given.at(0)}, {"title", given.at(1)}});
    };
    // putExtra uses the values of the EXTRA_ constants as field names, and StartActivity looks for
    // "text" and "stream" by those very names, so they must change together.
    return Make({{"ACTION_SEND", "send"},
                 {"EXTRA_SUBJECT", "subject"},
                 {"EXTRA_TITLE", "title"},
                 {"EXTRA_TEXT", "text"},
                 {"EXTRA_STREAM", "stream"},
                 {"FLAG_GRANT_READ_URI_PERMISSION", 1}},
                {{"createChooser", createChooser}});
}

AndroidHandle LocalAndroidRuntime::NewIntent() const {
    // Extras share one map with the action, the type and the flags, so an extra with one of those
    // names would replace it.
    const auto putExtra = [](Fields& self, Arguments given) { return self[TextOf(given.at(0))] = given.at(1); };
    // Needs the "flags" field to hold a number already, which is why the intent starts with 0.
    // Adding flag 1 gives 1, and adding it again changes nothing.
    const auto addFlags = [](Fields& self, Arguments given) {
        return std::get<int>(self["flags"]) |= std::get<int>(given.at(0));
    };
    return Make({{"flags", 0}}, {{"setAction", Setting("action")},
                                 {"setType", Setting("type")},
                                 {"putExtra", putExtra},
                                 {"addFlags", addFlags}});
}

AndroidHandle LocalAndroidRuntime::Activity() const {
    // Takes only what createChooser made, since StartActivity reads both a title and an intent
    // from it.
    const auto startActivity = [this](Fields&, Arguments given) {
        StartActivity(ObjectOf(given.at(0)));
        return AndroidValue();
    };
    return Make({}, {{"getApplicationContext", Giving(Context())},
                     {"getPackageManager", Giving(PackageManager())},
                     {"startActivity", startActivity}});
}

AndroidHandle LocalAndroidRuntime::Context() const {
    const auto grant = [this](Fields&, Arguments given) {
        m_report.Append({{"grant", Spell(given.at(0))}, {"stream", Spell(given.at(1))}, {"flags", Spell(given.at(2))}});
        return AndroidValue();
    };
    return Make({}, {{"getPackageName", Giving(kPackageName)}, {"grantUriPermission", grant}});
}

// An exception that nobody catches ends the process.
AndroidHandle LocalAndroidRuntime::MainLooper() const {
    // The first argument is not read; the second must be an exception made by New, whose message
    // is printed before the process ends.
    const auto die = [](Fields&, Arguments given) -> AndroidValue {
        fmt::print(stderr, "Uncaught exception: {}\n", ObjectOf(given.at(1))->Get<std::string>("message"));
        std::abort();
    };
    const AndroidHandle handler = Make({}, {{"uncaughtException", die}});
    // The game reaches the handler step by step: getMainLooper, getThread,
    // getUncaughtExceptionHandler, then uncaughtException.
    return Make({}, {{"getThread", Giving(Make({}, {{"getUncaughtExceptionHandler", Giving(handler)}}))}});
}

// One app takes every intent.
AndroidHandle LocalAndroidRuntime::PackageManager() const {
    const AndroidHandle receiver = Make({{"activityInfo", Make({{"packageName", kReceiverName}})}});
    // The list has one entry, and "get" gives it for any index.
    return Make({}, {{"queryIntentActivities", Giving(Make({}, {{"size", Giving(1)}, {"get", Giving(receiver)}}))}});
}

// The app's file provider covers the data folder and nothing else.
AndroidHandle LocalAndroidRuntime::UriForFile(const std::string& authority, const std::filesystem::path& file) const {
    const std::filesystem::path below = std::filesystem::relative(file, m_dataDir);
    if (authority != kPackageName + ".fileprovider" || below.empty() || *below.begin() == "..")
        throw std::runtime_error(fmt::format("{} does not provide {}", authority, file.string()));
    return Make({{"address", fmt::format("content://{}/{}", authority, below.string())}});
}

void LocalAndroidRuntime::StartActivity(const AndroidHandle& chooser) const {
    const std::string title = chooser->Get<std::string>("title");
    const AndroidHandle intent = chooser->Get("intent");
    boost::json::object line{{"chooser", title}};
    std::string message = title;
    // The cast throws std::bad_cast for an intent that this runtime did not make. Every field goes
    // into the report as text, beside the chooser's title.
    for (const auto& [name, value] : dynamic_cast<const Object&>(*intent).fields)
        line[name] = Spell(value);
    // The screen shows the title, then the text, then the stream's address, leaving out what the
    // intent does not have.
    for (const char* shown : {"text", "stream"})
        if (line.contains(shown))
            message += "\n\n" + Spell(intent->Field(shown));
    m_report.Append(line);
    LocalScreen::Open({.title = "공유", .message = message});
}

Host::Task<PermissionAnswer> LocalAndroidRuntime::RequestPermission(std::string permission) {
    const LocalPage page{.title = "권한 요청", .message = permission, .choices = {{"localAllow", "허용"}}};
    // The page has a single choice, so any answer means consent, and closing the page means
    // refusal. A refusal is not noted, so the next request asks again.
    if (!co_await LocalScreen::Ask(page))
        co_return PermissionAnswer::Denied;
    // Noted before the answer is given, so HasPermission already agrees when the caller goes on.
    // The set is held in memory only and starts empty with each run.
    m_permissions.insert(permission);
    co_return PermissionAnswer::Granted;
}

} // namespace Platform
