#include "host/App.h"

#include "engine/GostopLog.h"
#include "host/Assets.h"
#include "host/Clock.h"
#include "host/Memory.h"
#include "host/PerApp.h"
#include "host/PlatformLog.h"
#include "host/Text.h"
#include "host/scene/Component.h"
#include "host/scene/Templates.h"
#include "host/scene/Window.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QLockFile>
#include <QQmlEngine>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace Host {
namespace {

App* instance = nullptr;

bool HasGpu() {
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty() || QFile::exists("/dev/nvidia0");
}

bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Qt would abort on a display that does not answer, with advice to reinstall the program.
void HearQtStarting(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs("gostop: cannot open a window on this display\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    // The folder that Qt takes instead serves just as well.
    if (!text.contains("XDG_RUNTIME_DIR not set"))
        std::fputs(qUtf8Printable(text + '\n'), stderr);
}

// Qt checks its compiled templates only against their files, yet they remember the properties of our classes: a new
// build with an unchanged template would load a stale one and fail. So each build of the program keeps its own, and the
// folders of builds unused for a day go.
void KeepCompiledTemplatesPerBuild() {
    const std::filesystem::path cache = App::CacheDir();
    if (qEnvironmentVariableIsSet("QML_DISK_CACHE_PATH") || cache.empty())
        return;
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QByteArray build = QCryptographicHash::hash(QString("%1 %2 %3")
                                                          .arg(program.filePath())
                                                          .arg(program.size())
                                                          .arg(program.lastModified().toMSecsSinceEpoch())
                                                          .toUtf8(),
                                                      QCryptographicHash::Sha1);
    const QDir root(ToQString((cache / "qmlcache").native()));
    const QString mine = QString::fromLatin1(build.toHex().left(16));
    // Qt writes to the folder only what it compiles, so a build that finds all its templates there says it is in use.
    const std::filesystem::path own = cache / "qmlcache" / mine.toStdString();
    std::error_code ignored;
    std::filesystem::create_directories(own, ignored);
    std::filesystem::last_write_time(own, std::filesystem::file_time_type::clock::now(), ignored);
    const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
    for (const QFileInfo& entry : root.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot))
        if (entry.fileName() != mine && (entry.isFile() || entry.lastModified() < dayAgo))
            entry.isFile() ? QFile::remove(entry.filePath()) : QDir(entry.filePath()).removeRecursively();
    qputenv("QML_DISK_CACHE_PATH", ToQString(own.native()).toUtf8());
}

// Qt cannot start twice in one process, so it outlives every run of the app.
void StartQt(bool offscreen) {
    if (qGuiApp)
        return;
    KeepHeapLean();
    if (offscreen) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    } else if (!HasDisplay()) {
        throw std::runtime_error("no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    }
    // Without a GPU, Qt's software renderer is far quicker than emulated OpenGL.
    if (offscreen || (!HasGpu() && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    static int argc = 1;
    static char name[] = "gostop";
    static char* argv[] = {name, nullptr};
    qInstallMessageHandler(HearQtStarting);
    new QGuiApplication(argc, argv);
    KeepCompiledTemplatesPerBuild();
    PlatformLog::CaptureQtMessages();
    QGuiApplication::setFont(QFont("NanumSquareRound"));
}

// Two runs on one folder would overwrite each other's saves. The lock of a run that has died is taken over.
std::unique_ptr<QLockFile> LockDataDir(const std::filesystem::path& folder) {
    QDir().mkpath(ToQString(folder.native()));
    auto lock = std::make_unique<QLockFile>(ToQString((folder / "running.lock").native()));
    lock->setStaleLockTime(0);
    if (lock->tryLock())
        return lock;
    const bool isTaken = lock->error() == QLockFile::LockFailedError;
    throw std::runtime_error((isTaken ? "the game is already running on " : "cannot write to ") + folder.string());
}

QDateTime DefaultVirtualStart() {
    return {QDate(2026, 3, 2), QTime(12, 0)};
}

} // namespace

App::App(Options options)
    : m_options(std::move(options)), m_random(m_options.seed ? *m_options.seed : std::random_device()()) {
    StartQt(m_options.offscreen);
    m_dataLock = LockDataDir(m_options.dataDir);
    if (m_options.cloudFile.empty())
        m_options.cloudFile = m_options.dataDir / "cloud.sqlite";

    Detail::ReleasePerAppState();
    instance = this;
    if (m_options.offscreen)
        Clock::UseVirtual(m_options.startTime.value_or(DefaultVirtualStart()));
    Clock::Now();
    // The log speaks the app's time, so a run on the virtual clock reads in virtual time throughout.
    Gostop::GostopLog::Now = Clock::LogTime;
    m_qml = Detail::MakeQmlEngine();
    m_window = std::make_unique<Window>(m_options.windowSize);

    connect(m_window.get(), &Window::backPressed, this, [this] { Guarded([this] { Q_EMIT backPressed(); }); });
    connect(m_window.get(), &Window::closeRequested, this, &App::Quit);
    connect(m_window.get(), &Window::windowStateChanged, this,
            [this](Qt::WindowState state) { SetPaused(state == Qt::WindowMinimized); });
}

// Tasks go first, then the items, then the singletons that both may still call while they end.
App::~App() {
    Quit();
    TaskScope::CloseAll();
    m_window->Clear();
    Detail::ReleasePerAppState();
    m_window.reset();
    m_qml.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Detail::ReleasePerAppState();
    instance = nullptr;
}

App& App::Instance() {
    if (!instance)
        throw std::logic_error("the app is not running");
    return *instance;
}

bool App::Exists() {
    return instance != nullptr;
}

std::filesystem::path App::CacheDir() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return folder.isEmpty() ? std::filesystem::path() : std::filesystem::path(folder.toStdString());
}

std::filesystem::path App::PicturesDir() const {
    return m_options.picturesDir.empty() ? m_options.dataDir / "Pictures" : m_options.picturesDir;
}

int App::Run() {
    m_window->show();
    return m_hasQuit ? 0 : QGuiApplication::exec();
}

void App::Quit() {
    if (std::exchange(m_hasQuit, true))
        return;
    Guarded([this] { Q_EMIT quitting(); });
    Guarded([this] { Q_EMIT flushRequested(); });
    if (!m_options.offscreen)
        QGuiApplication::exit(0);
}

void App::SetPaused(bool isPaused) {
    if (std::exchange(m_isPaused, isPaused) == isPaused)
        return;
    Guarded([&] { Q_EMIT paused(isPaused); });
    if (isPaused)
        Guarded([this] { Q_EMIT flushRequested(); });
}

void App::OpenUrl(const std::string& url) {
    if (m_options.offscreen)
        m_openedUrls.push_back(url);
    else
        QDesktopServices::openUrl(QUrl(ToQString(url)));
}

} // namespace Host
