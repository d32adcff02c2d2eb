/*
 * Gathers facts from Qt, the kernel's files and the graphics driver, and turns them into text. The
 * constructor reads the lasting ones once and needs the application and its window to exist by
 * then; the static functions ask again on each call. Only an OpenGL renderer is questioned in
 * detail, through a context made for that purpose. Whatever stays unanswered there keeps the
 * default from the header.
 */
#include "devtools/device/DeviceFacts.h"

#include "framework/util/FlagText.h"
#include "host/App.h"
#include "host/audio/AudioDevice.h"
#include "host/scene/Window.h"

#include <QLocale>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QScreen>
#include <QThread>

namespace {

Host::Window& TheWindow() {
    return Host::App::Instance().GetWindow();
}

std::string OrUnknown(const QString& text) {
    return text.isEmpty() ? "Unknown" : text.toStdString();
}

// Seven significant digits, about what a float holds: 1920 / 1080 becomes "1.777778".
std::string Decimal(double value) {
    return fmt::format("{:.7g}", static_cast<float>(value));
}

// A file that cannot be opened reads like an empty one, which OrUnknown then turns into "Unknown".
QString ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// The value of a "key: value" line of one of the kernel's files.
QString ReadEntry(const QString& path, const QString& key) {
    // The first match wins, as /proc/cpuinfo repeats its keys for each processor. The value is all
    // that follows the first colon, so it may contain colons itself.
    for (const QString& line : ReadFile(path).split('\n'))
        if (line.section(':', 0, 0).trimmed() == key)
            return line.section(':', 1).trimmed();
    return {};
}

QString ReadBattery(const QString& entry) {
    const QDir supplies("/sys/class/power_supply");
    // Takes the first battery by name; without one the result is empty.
    const QStringList batteries = supplies.entryList({"BAT*", "battery"}, QDir::Dirs);
    return batteries.isEmpty() ? QString() : ReadFile(supplies.filePath(batteries.front() + '/' + entry));
}

qint64 MemoryMegabytes() {
    // The entry looks like "16384000 kB"; the part before the space gives 16000 megabytes. An
    // unreadable entry converts to 0 and so ends as -1.
    const qint64 kilobytes = ReadEntry("/proc/meminfo", "MemTotal").section(' ', 0, 0).toLongLong();
    return kilobytes > 0 ? kilobytes / 1024 : -1;
}

double LongerSideOverShorter(QSizeF size) {
    // The same for both orientations: 1080x1920 and 1920x1080 give one ratio.
    return std::max(size.width(), size.height()) / std::min(size.width(), size.height());
}

} // namespace

DeviceFacts::DeviceFacts()
    : DeviceName(OrUnknown(QSysInfo::machineHostName())),
      DeviceModel(OrUnknown(ReadFile("/sys/class/dmi/id/product_name"))),
      DeviceType(Host::App::Instance().GetOptions().platform == Host::RuntimePlatform::Desktop ? "Desktop"
                                                                                               : "Handheld"),
      OperatingSystem(OrUnknown(QSysInfo::prettyProductName())),
      OperatingSystemFamily(OrUnknown(QSysInfo::kernelType())), SystemMemorySize(std::to_string(MemoryMegabytes())),
      ProcessorType(OrUnknown(ReadEntry("/proc/cpuinfo", "model name"))),
      ProcessorCount(std::to_string(QThread::idealThreadCount())),
      AspectRatio(Decimal(LongerSideOverShorter(ScreenSize()))),
      ScreenDPI(Decimal(TheWindow().screen()->physicalDotsPerInch())),
      SupportsAudio(FlagText(Host::AudioDevice::Instance()->IsOpen())) {
    // Runs after the header's defaults are in place, so it overwrites just those it has an answer
    // for.
    ReadGraphics();
}

QSize DeviceFacts::ScreenSize() {
    // Qt gives the window's size in device-independent pixels: 960x540 at a ratio of 2 is
    // 1920x1080 real ones.
    return TheWindow().size() * TheWindow().devicePixelRatio();
}

std::string DeviceFacts::ScreenOrientation() {
    // A square window counts as landscape.
    return ScreenSize().width() < ScreenSize().height() ? "Portrait" : "Landscape";
}

std::string DeviceFacts::SystemLanguage() {
    const QLocale::Language language = QLocale::system().language();
    // The C locale stands for no particular language.
    return OrUnknown(language == QLocale::C ? QString() : QLocale::languageToString(language));
}

std::string DeviceFacts::BatteryStatus() {
    return OrUnknown(ReadBattery("status").replace("Not charging", "NotCharging"));
}

std::string DeviceFacts::BatteryLevel() {
    // The kernel counts whole percents; a level that is not known is -1.
    const QString percent = ReadBattery("capacity");
    // A capacity of 57 gives "57%". The unknown level of -1, put as a percentage, gives "-100%".
    return (percent.isEmpty() ? "-100" : percent.toStdString()) + '%';
}

void DeviceFacts::ReadGraphics() {
    switch (TheWindow().rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::Software:
        GraphicsDeviceType = "Software";
        GraphicsDeviceName = "Software renderer";
        break;
    case QSGRendererInterface::OpenGL:
        GraphicsDeviceType = "OpenGL";
        ReadOpenGL();
        break;
    case QSGRendererInterface::Vulkan: GraphicsDeviceType = "Vulkan"; break;
    default: break;
    }
}

// The window's own context belongs to the render thread, so one is made for the asking.
void DeviceFacts::ReadOpenGL() {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    // On failure the type stays "OpenGL" and the other graphics facts keep their defaults. The
    // context must be current before glGetString can answer.
    if (!context.create() || !context.makeCurrent(&surface))
        return;
    const auto ask = [&](GLenum name) {
        // glGetString may return null, which becomes an empty QString and then "Unknown".
        return OrUnknown(reinterpret_cast<const char*>(context.functions()->glGetString(name)));
    };
    // Version 4.6 becomes 46, and 3.0 becomes 30, the lowest level for which shadows and
    // instancing are reported.
    const int level = context.format().majorVersion() * 10 + context.format().minorVersion();
    GraphicsDeviceName = ask(GL_RENDERER);
    GraphicsDeviceVendor = ask(GL_VENDOR);
    GraphicsShaderLevel = std::to_string(level);
    GraphicsMultiThreaded = FlagText(QOpenGLContext::supportsThreadedOpenGL());
    SupportsShadows = SupportsInstancing = FlagText(level >= 30);
}
