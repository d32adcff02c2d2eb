/*
 * Holds the arithmetic behind a card move's look and timing, and carries its fields to and from
 * JSON. The scale can grow with the height of the window and the landing angle can be drawn at
 * random, both switched by flags in the record itself. ToJson writes the raw fields, without the
 * speed factor or the screen's scale, under the same keys that Set reads back.
 */
#include "Game/InGame/cards/CardAnimationConst.h"

#include "engine/GostopRandom.h"
#include "framework/log/Debug.h"
#include "framework/util/ExtensionMethodsUtill.h"
#include "host/App.h"
#include "host/scene/Window.h"

#include <cmath>

using Gostop::JsonDictionary;
using Vosk::Utill::ExtensionMethodsUtill;

namespace {

constexpr int kMaxTiltDegrees = 10;

// The screen's height over its width, to two decimals.
float InverseAspectRatio() {
    // The ratio is cut down, not rounded: 2400 by 1080 is 2.222 and gives 2.22.
    const QSizeF screen = Host::App::Instance().GetWindow().Canvas()->size();
    return static_cast<float>(std::floor(screen.height() / screen.width() * 100) / 100);
}

// JSON holds doubles, and widening 0.1F as it stands would write 0.10000000149.
double Shortest(float value) {
    // The float is printed in the fewest digits that still identify it, "0.1", and that text is
    // read back as a double.
    return QString::fromStdString(fmt::to_string(value)).toDouble();
}

} // namespace

Host::Vector3 CardAnimationConst::CardScale() const {
    return UseResolutionCardScale ? m_CardScale * GetResolutionCardScale() : m_CardScale;
}

float CardAnimationConst::GetResolutionCardScale() {
    // Up to a ratio of 2.05 the factor stays 1, from 2.33 on it stays 1.1, and between them it
    // grows evenly: 2.19 is halfway and gives 1.05.
    return std::lerp(1.0F, 1.1F, std::clamp((InverseAspectRatio() - 2.05F) / 0.28F, 0.0F, 1.0F));
}

Host::Vector3 CardAnimationConst::GetCardAlignRotation(Host::Vector3 rotation, bool cardAlign) const {
    // The tilt replaces the z that was passed in, while x and y stay, so a card keeps the side it
    // shows. A second call may give another angle.
    if (UseCardAlignOption && !cardAlign)
        rotation.setZ(static_cast<float>(Gostop::GostopRandom::Rand(-kMaxTiltDegrees, kMaxTiltDegrees + 1)));
    return rotation;
}

JsonDictionary CardAnimationConst::ToJson() const {
    return {
        {"m_CardScale", fmt::format("({:.3f}, {:.3f}, {:.3f})", m_CardScale.x(), m_CardScale.y(), m_CardScale.z())},
        {"m_Time", Shortest(m_Time)},
        {"m_Delay", Shortest(m_Delay)},
        {"m_PostDelay", Shortest(m_PostDelay)},
        {"m_EaseType", Gostop::EnumName(m_EaseType)},
        {"m_Alpha", Shortest(m_Alpha)},
        {"m_Color", fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", m_Color.redF(), m_Color.greenF(),
                                m_Color.blueF(), m_Color.alphaF())},
        {"UseResolutionCardScale", UseResolutionCardScale},
        {"UseCardAlignOption", UseCardAlignOption},
    };
}

void CardAnimationConst::Set(const std::optional<JsonDictionary>& jsonDic) {
    if (!jsonDic)
        return Debug::LogWarn("CardAnimationConst Set Error jsonDic Null");
    // The reader may be a member of JsonDictionary or a function that takes one first; std::invoke
    // calls both alike. Fields are written one by one, so those read before a value that throws
    // keep their new values.
    const auto read = [&](std::string_view key, auto& field, auto reader) {
        if (jsonDic->HasKey(key))
            field = std::invoke(reader, *jsonDic, key);
    };
    read("m_CardScale", m_CardScale, &ExtensionMethodsUtill::GetVector3);
    read("m_Time", m_Time, &JsonDictionary::GetFloat);
    read("m_Delay", m_Delay, &JsonDictionary::GetFloat);
    read("m_PostDelay", m_PostDelay, &JsonDictionary::GetFloat);
    read("m_Alpha", m_Alpha, &JsonDictionary::GetFloat);
    read("m_EaseType", m_EaseType, &JsonDictionary::GetEnum<QVATween::EaseType>);
    read("m_Color", m_Color, &ExtensionMethodsUtill::GetColor);
    read("UseResolutionCardScale", UseResolutionCardScale, &JsonDictionary::GetBool);
    read("UseCardAlignOption", UseCardAlignOption, &JsonDictionary::GetBool);
}
