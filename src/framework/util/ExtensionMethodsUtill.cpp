/*
 * Guards two item setters against null, turns bracketed text from a JSON record into a vector or a
 * colour, and offers a task that waits for the next frame. Both readers go through ParseTuple,
 * which gives them a fixed number of floats to unpack.
 */
#include "framework/util/ExtensionMethodsUtill.h"

#include "framework/log/Debug.h"
#include "host/Clock.h"
#include "host/Text.h"

#include <array>

namespace Vosk::Utill {
namespace {

float ParseFloat(const QString& text) {
    bool isNumber = false;
    const float number = text.toFloat(&isNumber);
    // The exception passes through ParseTuple to the caller of GetVector3 or GetColor; only a
    // wrong number of parts falls back to ones.
    if (!isNumber)
        throw Gostop::JsonError(fmt::format("[{}] is not a number", text.toStdString()));
    return number;
}

template <std::size_t kCount>
std::array<float, kCount> ParseTuple(const std::string& text, std::string_view reader) {
    // "RGBA(1, 0, 0, 1)" loses its word and brackets and splits into four parts.
    const QStringList parts = Host::ToQString(text).remove("RGBA").remove('(').remove(')').split(',');
    std::array<float, kCount> numbers;
    // Filled before the count is checked, since a mismatch returns the array as it is. For a
    // colour, all ones mean opaque white.
    numbers.fill(1);
    if (parts.size() == kCount)
        std::ranges::transform(parts, numbers.begin(), ParseFloat);
    else
        Debug::LogError("{} Error : {}", reader, text);
    return numbers;
}

} // namespace

void ExtensionMethodsUtill::SetSafeActive(QQuickItem* item, bool active) {
    if (item)
        item->setVisible(active);
}

void ExtensionMethodsUtill::SetPivot(QQuickItem* item, Host::Vector2 pivot) {
    if (item)
        Host::SetPivot(item, pivot);
}

Host::Vector3 ExtensionMethodsUtill::GetVector3(const Gostop::JsonDictionary& value, std::string_view key) {
    const auto [x, y, z] = ParseTuple<3>(value.GetString(key), "GetVector3");
    return {x, y, z};
}

QColor ExtensionMethodsUtill::GetColor(const Gostop::JsonDictionary& value, std::string_view key) {
    const auto [r, g, b, a] = ParseTuple<4>(value.GetString(key), "GetColor");
    return QColor::fromRgbF(r, g, b, a);
}

Host::Task<bool> ExtensionMethodsUtill::WaitOneFrameAsync(Host::Component*) {
    co_await Host::NextFrame();
    co_return true;
}

} // namespace Vosk::Utill
