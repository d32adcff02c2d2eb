# The libraries that the game stands on.

find_package(Boost 1.81 REQUIRED COMPONENTS json)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(SQLite3 REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network Qml Quick Svg)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Audio REQUIRED IMPORTED_TARGET openal sndfile)

# What every target above the engine sees. They share one precompiled header, so they must share these flags.
add_library(gostop_common INTERFACE)
target_link_libraries(gostop_common INTERFACE Qt6::Quick Qt6::Svg Qt6::Network Boost::json fmt::fmt PkgConfig::Audio)
target_compile_definitions(gostop_common INTERFACE QT_NO_KEYWORDS)
