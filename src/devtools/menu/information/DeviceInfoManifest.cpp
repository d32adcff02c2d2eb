/*
 * Turns what is known of the device into one ordered list of labelled facts. Screen and battery
 * entries come from calls made while the list is built; the others are read from the manifest's
 * members.
 */
#include "devtools/menu/information/DeviceInfoManifest.h"

namespace MIREL::DebugMenu {

std::string DeviceInfoManifest::ScreenResolution() {
    // A screen of 1920 by 1080 gives "1920x1080", followed by the orientation in brackets.
    return fmt::format("{0}x{1} ({2})", ScreenSize().width(), ScreenSize().height(), ScreenOrientation());
}

std::vector<DeviceInfoManifest::Fact> DeviceInfoManifest::Facts() const {
    // DeviceInfo::Generate walks this list from front to back, so its order is that of the lines
    // in the e-mail. Two entries carry a third string, a slightly different spelling of their
    // first.
    return {
        {"Device Name", DeviceName},
        {"Device Model", DeviceModel},
        {"Device Type", DeviceType},
        {"Operating System", OperatingSystem},
        {"Operating System Family", OperatingSystemFamily},
        {"System Memory Size", SystemMemorySize},
        {"Processor Type", ProcessorType},
        {"Processor Count", ProcessorCount},
        {"Screen Resolution", ScreenResolution()},
        {"Screen Aspect Ratio", AspectRatio},
        {"Screen DPI", ScreenDPI},
        {"Graphics Device Name", GraphicsDeviceName},
        {"Graphics Device Type", GraphicsDeviceType, "Graphics DeviceType"},
        {"Graphics Device Vendor", GraphicsDeviceVendor},
        {"Graphics Memory Size", GraphicsMemorySize},
        {"Graphics Shader Level", GraphicsShaderLevel},
        {"Graphics Multi Threaded", GraphicsMultiThreaded},
        {"Battery Status", BatteryStatus()},
        {"Battery Level", BatteryLevel()},
        {"Supports Vibration", SupportsVibration},
        {"Supports Shadows", SupportsShadows},
        {"Supports Instancing", SupportsInstancing},
        {"Supports Location Services", SupportsLocationService, "Supports Location Service"},
        {"Supports Accelerometer", SupportsAccelerometer},
        {"Supports Gyroscope", SupportsGyroscope},
        {"Supports Audio", SupportsAudio},
    };
}

} // namespace MIREL::DebugMenu
