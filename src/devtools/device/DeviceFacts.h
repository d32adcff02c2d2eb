// What the machine says of itself, as the texts that the developer tools show. A fact that it cannot give keeps its
// form: -1, "False" or "Unknown".
#pragma once

#include <QSize>

#include <string>

struct DeviceFacts {
    // Asks the machine now.
    DeviceFacts();

    // These are read anew on each call.
    static QSize ScreenSize();
    static std::string ScreenOrientation();
    static std::string SystemLanguage();
    static std::string BatteryStatus();
    static std::string BatteryLevel();

    std::string DeviceName;
    std::string DeviceModel;
    std::string DeviceType;
    std::string OperatingSystem;
    std::string OperatingSystemFamily;
    std::string SystemMemorySize;
    std::string ProcessorType;
    std::string ProcessorCount;
    std::string AspectRatio;
    std::string ScreenDPI;
    std::string GraphicsDeviceName = "Unknown";
    std::string GraphicsDeviceType = "Unknown";
    std::string GraphicsDeviceVendor = "Unknown";
    std::string GraphicsMemorySize = "-1";
    std::string GraphicsShaderLevel = "-1";
    std::string GraphicsMultiThreaded = "False";
    std::string SupportsVibration = "False";
    std::string SupportsShadows = "False";
    std::string SupportsInstancing = "False";
    std::string SupportsLocationService = "False";
    std::string SupportsAccelerometer = "False";
    std::string SupportsGyroscope = "False";
    std::string SupportsAudio;

private:
    void ReadGraphics();
    void ReadOpenGL();
};
