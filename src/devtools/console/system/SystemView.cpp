/*
 * Lists the facts as a flat table of group, label and value, and feeds it row by row to the page,
 * which makes a group when its name first turns up. Initialize clears the page before that, so
 * extra items have to be appended again after it. AppendExtra takes the same path and can then
 * lift its group to the top.
 */
#include "devtools/console/system/SystemView.h"

#include "devtools/device/DeviceFacts.h"
#include "devtools/device/ProjectInfo.h"
#include "host/PerApp.h"
#include "host/scene/Transform.h"

namespace Vosk::VoskDebug {

namespace {

// The label is only a view, which holds because each one is a string literal. The value is owned,
// since some are made on the spot.
struct Fact {
    std::string group;
    std::string_view label;
    std::string value;
};

// The order of the rows is the order on the page. Values from the static functions are current at
// each call, while the members of device date from its construction: after a resize, a rebuilt
// page shows the new resolution beside the old aspect ratio.
std::vector<Fact> Facts(const ProjectInfo& project, const DeviceFacts& device) {
    const QSize screen = DeviceFacts::ScreenSize();
    return {
        {"Game", "Product Name", project.ProductName},
        {"Game", "Identifier", project.Identifier},
        {"Game", "Version", project.Version},
        {"Game", "Qt Version", project.EngineVersion},
        {"Device", "Device Name", device.DeviceName},
        {"Device", "Device Model", device.DeviceModel},
        {"Device", "Device Type", device.DeviceType},
        {"Device", "Battery Status", DeviceFacts::BatteryStatus()},
        {"Device", "Battery Level", DeviceFacts::BatteryLevel()},
        {"System", "Operating System", device.OperatingSystem},
        {"System", "Operating System Family", device.OperatingSystemFamily},
        {"System", "System Language", DeviceFacts::SystemLanguage()},
        {"System", "System Memory Size", device.SystemMemorySize},
        {"System", "Processor Type", device.ProcessorType},
        {"System", "Processor Count", device.ProcessorCount},
        {"Screen", "Screen Resolution", fmt::format("{0}x{1}", screen.width(), screen.height())},
        {"Screen", "Screen Orientation", DeviceFacts::ScreenOrientation()},
        {"Screen", "AspectRatio", device.AspectRatio},
        {"Screen", "Screen DPI", device.ScreenDPI},
        {"Graphics", "Graphics Device Name", device.GraphicsDeviceName},
        {"Graphics", "Graphics Device Type", device.GraphicsDeviceType},
        {"Graphics", "Graphics Device Vendor", device.GraphicsDeviceVendor},
        {"Graphics", "Graphics Memory Size", device.GraphicsMemorySize},
        {"Graphics", "Graphics Shader Level", device.GraphicsShaderLevel},
        {"Graphics", "Graphics Multi Threaded", device.GraphicsMultiThreaded},
        {"Features", "Vibration", device.SupportsVibration},
        {"Features", "Shadows", device.SupportsShadows},
        {"Features", "Instancing", device.SupportsInstancing},
        {"Features", "LocationService", device.SupportsLocationService},
        {"Features", "Accelerometer", device.SupportsAccelerometer},
        {"Features", "Gyroscope", device.SupportsGyroscope},
        {"Features", "Audio", device.SupportsAudio},
    };
}

} // namespace

REGISTER_COMPONENT(SystemView);

void SystemView::Initialize() {
    // Without this, a second call would add every fact again to the groups that are already there.
    Remove();
    for (const Fact& fact : Facts(Host::PerApp<ProjectInfo>(), Host::PerApp<DeviceFacts>()))
        Append(fact.group, fact.label, fact.value);
}

void SystemView::AppendExtra(const std::string& name, std::string_view key, std::string_view value) {
    Append(name, key, value);
    // The group exists by now, so CreateGroup only looks it up. The latest extra wins: one for A
    // and then one for B leave B above A.
    if (ExtraAlwaysTop)
        Host::SetSiblingIndex(CreateGroup(name), 0);
}

} // namespace Vosk::VoskDebug
