/*
 * Reaches Android's own classes by name through the runtime, to share text or a file and to ask
 * for permissions; writing files and opening the configured page need no such calls. Sharing
 * builds a send intent, lets Attach add the file and choose the type, and starts a chooser on the
 * stored activity. Class, method and field names are plain strings, so a wrong one shows up only
 * when its call runs.
 */
#include "services/native/AndroidNativeModule.h"

#include "framework/environment/ProjectSetting.h"
#include "host/App.h"

using Platform::AndroidHandle;

namespace {

constexpr std::string_view kIntentClass = "android.content.Intent";
constexpr char kPlainText[] = "text/plain";

const Vosk::AndroidSetting& Settings() {
    return Vosk::ProjectSetting::Instance().androidSetting;
}

} // namespace

// Read anew on each call, unlike the stored m_curActivity that Sharing uses.
AndroidHandle AndroidNativeModule::CurrentActivity() const {
    return m_runtime->Class(Platform::AndroidRuntime::kPlayerClass)->Get("currentActivity");
}

// Gives the API level as text, not the version name that users see.
std::string AndroidNativeModule::getOSVersion() const {
    return std::to_string(m_runtime->Class("android.os.Build$VERSION")->Get<int>("SDK_INT"));
}

// False means only that there is no activity to start from. True says that the chooser was
// requested, not that the player shared anything.
bool AndroidNativeModule::Sharing(const std::string& subject, const std::string& title, const std::string& msg,
                                  const std::filesystem::path& path) {
    if (!m_curActivity)
        return false;
    const AndroidHandle intentClass = m_runtime->Class(kIntentClass);
    const AndroidHandle intent = m_runtime->New(kIntentClass, {});
    intent->Call("setAction", {intentClass->Field("ACTION_SEND")});
    intent->Call("putExtra", {intentClass->Field("EXTRA_SUBJECT"), subject});
    intent->Call("putExtra", {intentClass->Field("EXTRA_TITLE"), title});
    intent->Call("putExtra", {intentClass->Field("EXTRA_TEXT"), msg});
    intent->Call("setType", {path.empty() ? kPlainText : Attach(intent, path)});

    const std::string invitation = Settings().productName + "! 초대링크를 공유해서 게임을 함께 즐기세요.";
    m_curActivity->Call("startActivity", {intentClass->Call("createChooser", {intent, invitation})});
    return true;
}

std::string AndroidNativeModule::Attach(const AndroidHandle& intent, const std::filesystem::path& path) const {
    const AndroidHandle file = m_runtime->New("java.io.File", {path.string()});
    // A path without a file falls back to sharing the text alone, with no stream added to the
    // intent.
    if (!file->Ask<bool>("exists"))
        return kPlainText;
    const std::string extension = path.extension().string();
    std::string type = ExtensionToIntentType(extension);
    Debug::LogDebug("#ShareFile path:{} extension:{} {}", path.string(), extension, type);
    GrantToReceivers(intent, file);
    return type;
}

// Whoever receives the file may read it, and no more.
void AndroidNativeModule::GrantToReceivers(const AndroidHandle& intent, const AndroidHandle& file) const {
    const AndroidHandle activity = CurrentActivity();
    const AndroidHandle context = activity->Ask("getApplicationContext");
    // FileProvider accepts only an authority that the app's manifest declares, so the suffix here
    // and the one in the manifest must stay the same.
    const std::string authority = context->Ask<std::string>("getPackageName") + ".fileprovider";
    const AndroidHandle uri =
        m_runtime->Class("androidx.core.content.FileProvider")->Ask("getUriForFile", {context, authority, file});

    const AndroidHandle intentClass = m_runtime->Class(kIntentClass);
    const auto readAccess = intentClass->Field("FLAG_GRANT_READ_URI_PERMISSION");
    intent->Call("addFlags", {readAccess});
    intent->Call("putExtra", {intentClass->Field("EXTRA_STREAM"), uri});

    const auto defaultOnly = m_runtime->Class("android.content.pm.PackageManager")->Field("MATCH_DEFAULT_ONLY");
    // The player has not picked a receiver yet, so each package that the query returns gets the
    // read grant for this one uri.
    const auto receivers = activity->Ask("getPackageManager")->Ask("queryIntentActivities", {intent, defaultOnly});
    for (int i = 0; i < receivers->Ask<int>("size"); ++i) {
        const auto packageName = receivers->Ask("get", {i})->Get("activityInfo")->Field("packageName");
        context->Call("grantUriPermission", {packageName, uri, readAccess});
    }
}

// The match is exact, with the dot and in lower case: ".png" gives an image, while ".jpg" or an
// empty extension gives plain text.
std::string AndroidNativeModule::ExtensionToIntentType(std::string_view extension) {
    return extension == ".png" ? "image/png" : kPlainText;
}

Host::Task<bool> AndroidNativeModule::WriteFile(const std::filesystem::path& path, const QByteArray& bytes) {
    try {
        // Made absolute first because a bare file name has no parent path to create. Folders that
        // exist already are no error.
        std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
        WriteAllBytes(path, bytes);
    } catch (const std::exception& failure) {
        // Failures derived from std::exception become a false result, so the caller has to look at
        // the answer.
        Debug::LogError(failure.what());
        return Host::Ready(false);
    }
    Debug::LogDebug("#WriteFile Success: {}", path.string());
    return Host::Ready(true);
}

void AndroidNativeModule::OpenReview() {
    Host::App::Instance().OpenUrl(Settings().urlLink.cheerURL);
}

// The permission is taken by value, since a reference could dangle once the coroutine is
// suspended. One that is held already is answered without asking the player, and any answer but
// Granted counts as a refusal.
Host::Task<bool> AndroidNativeModule::RequestPermission(std::string permission) const {
    if (m_runtime->HasPermission(permission))
        co_return true;
    co_return co_await m_runtime->RequestPermission(permission) == Platform::PermissionAnswer::Granted;
}
