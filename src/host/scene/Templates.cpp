#include "host/scene/Templates.h"

#include "host/App.h"
#include "host/Assets.h"
#include "host/PerApp.h"
#include "host/PlatformLog.h"
#include "host/Text.h"
#include "host/ui/Markup.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>

#include <fmt/format.h>

#include <map>

namespace Host {
namespace {

namespace fs = std::filesystem;

using Registrations = std::vector<std::pair<void (*)(const char*), const char*>>;
using Index = std::multimap<std::string, fs::path, std::less<>>;

struct Compiled {
    std::map<fs::path, std::unique_ptr<QQmlComponent>> byFile;
};

Registrations& PendingRegistrations() {
    static Registrations registrations;
    return registrations;
}

fs::path TemplateRoot() {
    return Assets::ShareDir() / "templates";
}

QUrl UrlOf(const fs::path& file) {
    return QUrl::fromLocalFile(ToQString(file.native()));
}

Index ScanTemplates() {
    Index index;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(TemplateRoot()))
        if (entry.path().extension() == ".qml")
            index.emplace(entry.path().stem(), entry.path());
    return index;
}

auto FilesNamedBy(std::string_view resourcePath) {
    static const Index index = ScanTemplates();
    const auto [first, last] = index.equal_range(resourcePath.substr(resourcePath.rfind('/') + 1));
    return std::pair(first, std::distance(first, last));
}

void LogErrors(const QQmlComponent& source) {
    PlatformLog::WriteError(LogType::Error, source.errorString().trimmed().toStdString());
}

// A template that is still being compiled on Qt's loading thread is finished on this one, where it stands.
QQmlComponent& Compile(const fs::path& file, QQmlComponent::CompilationMode mode) {
    auto& source = PerApp<Compiled>().byFile[file];
    if (!source || (mode == QQmlComponent::PreferSynchronous && source->isLoading()))
        source = std::make_unique<QQmlComponent>(&App::Instance().Qml(), UrlOf(file), mode);
    return *source;
}

// A template that could not be made is compiled again at the next try, and so are those it uses that nothing else
// holds: what went wrong may have been a passing mix-up of compiled templates.
void Forget(const fs::path& file) {
    PerApp<Compiled>().byFile.erase(file);
    App::Instance().Qml().collectGarbage();
    App::Instance().Qml().trimComponentCache();
}

void RegisterTypes() {
    for (const auto& [registration, name] : PendingRegistrations())
        registration(name);
    qmlRegisterType(UrlOf(TemplateRoot() / "host/ui/Label.qml"), "Gostop", 1, 0, "Label");
    qmlRegisterSingletonType<Markup>("Gostop", 1, 0, "Markup", [](QQmlEngine*, QJSEngine*) { return new Markup; });
}

} // namespace

bool HasTemplate(std::string_view resourcePath) {
    return FilesNamedBy(resourcePath).second > 0;
}

QQuickItem* Instantiate(std::string_view resourcePath, QQuickItem* parent, const QVariantMap& properties) {
    const auto [file, count] = FilesNamedBy(resourcePath);
    if (count != 1) {
        PlatformLog::WriteError(LogType::Error, fmt::format("{} templates are named {}", count, resourcePath));
        return nullptr;
    }
    QQuickItem* item = Instantiate(Compile(file->second, QQmlComponent::PreferSynchronous), parent, properties);
    if (!item)
        Forget(file->second);
    return item;
}

void Preload(std::string_view resourcePath) {
    if (const auto [file, count] = FilesNamedBy(resourcePath); count == 1)
        Compile(file->second, QQmlComponent::Asynchronous);
}

QQuickItem* Instantiate(QQmlComponent& source, QQuickItem* parent, const QVariantMap& properties) {
    QQmlContext* context = source.creationContext() ? source.creationContext() : source.engine()->rootContext();
    std::unique_ptr<QObject> object(source.isReady() ? source.beginCreate(context) : nullptr);
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) {
        item->setParent(parent);
        item->setParentItem(parent);
        source.setInitialProperties(item, properties);
    }
    if (object)
        source.completeCreate();
    if (!item || source.isError()) {
        LogErrors(source);
        return nullptr;
    }
    // Qt takes a binding set to nothing, or to an object of another type, as set: the component names what it lacks
    // and never starts, and the template is refused here rather than where the missing part is first used.
    if (HasUnboundComponent(*item))
        return nullptr;
    if (item->objectName().isEmpty())
        item->setObjectName(source.url().fileName().chopped(4));
    QQmlEngine::setObjectOwnership(object.release(), QQmlEngine::CppOwnership);
    return item;
}

void Stretch(QQuickItem* item) {
    QQmlProperty::write(item, "anchors.fill", QVariant::fromValue(item->parentItem()));
}

bool Detail::AddQmlRegistration(void (*registration)(const char* name), const char* name) {
    PendingRegistrations().emplace_back(registration, name);
    return true;
}

std::unique_ptr<QQmlEngine> Detail::MakeQmlEngine() {
    static std::once_flag registered;
    std::call_once(registered, RegisterTypes);
    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(ToQString((TemplateRoot() / "framework").native()));
    return engine;
}

} // namespace Host
