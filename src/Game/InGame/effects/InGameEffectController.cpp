/*
 * Brings together an effect's position, its sound and the animation that the loader plays.
 * ShowAsync and ShowEffect both start the sound and then hand over to the loader;
 * ShowAsyncByFixedPosition works out the position first and goes on through ShowAsync. Load has to
 * come before them, since the loader has no clips until then.
 */
#include "Game/InGame/effects/InGameEffectController.h"

#include "Game/InGame/effects/InGameSound.h"

using enum InGameEffectType;
using Gostop::USER_PHASE;

REGISTER_COMPONENT(InGameEffectController);

namespace {

constexpr std::array kSideEffects{Chodan,          Chungdan,      Ddadak,        Godori,   Hongdan,
                                  Kwang3,          Kwang4,        Kwang5,        KwangBi3, WarningChodan,
                                  WarningChungdan, WarningGodori, WarningHongdan};

void Announce(InGameEffectType type, USER_PHASE user, Host::Vector3 position) {
    Debug::LogVerb("Effect Show {}//({}, {}, {})", type, position.x(), position.y(), position.z());
    InGameEffectController::PlaySound(type, user);
}

} // namespace

void InGameEffectController::Load() {
    const auto skin = InGameSkin_Spine::Load();
    // The info found below points into this local skin, so the asset's name is used before the
    // method ends.
    if (!skin)
        Debug::LogError("[InGameEffectController] InGameSkinSpine is Null");
    else if (const auto* info = skin->GetEffectDataInfo(ZPH_Environment::Instance().ProjectType))
        m_spineLoader->Load(info->effectAsset);
    else
        Debug::LogError("[InGameEffectController] projectInfo is Null");
}

Host::Task<> InGameEffectController::ShowAsyncByFixedPosition(InGameEffectType type, USER_PHASE user) {
    Debug::LogVerb("Effect Show {}//{}", type, user);
    return ShowAsync(type, user, PositionOf(type, user));
}

Host::Task<> InGameEffectController::ShowAsync(InGameEffectType type, USER_PHASE user, Host::Vector3 position) {
    // The sound starts before the loader looks for a clip, so an effect without one is still
    // heard.
    Announce(type, user, position);
    co_await m_spineLoader->ShowAsync(type, position);
}

void InGameEffectController::ShowEffect(InGameEffectType type, USER_PHASE user, Host::Vector3 position) {
    Announce(type, user, position);
    m_spineLoader->ShowEffect(type, position);
}

// Both bombs sound twice, once from the common group and once in the user's voice. Broken is
// silent, and kinds without a branch of their own use their enumerator's name as the preset: Go3
// plays "Go3" for the user.
void InGameEffectController::PlaySound(InGameEffectType type, USER_PHASE user) {
    const InGameSound& sound = *InGameSound::Instance();
    if (type == DoubleBomb || type == TrippleBomb) {
        sound.Play("Bomb", USER_PHASE::NONE);
        sound.Play("Bomb", user);
    } else if (type == Tear) {
        // This range test needs the four warnings to stay together in the enum.
        sound.Play("Tear", USER_PHASE::NONE);
    } else if (type >= WarningChodan && type <= WarningHongdan) {
        sound.Play("Warning", USER_PHASE::NONE);
    } else if (type != Broken && Gostop::IsEnumMember(type)) {
        sound.Play(Gostop::EnumName(type), user);
    }
}

// For a side effect, any user but MY, NONE included, gets the other player's side.
Host::Vector3 InGameEffectController::PositionOf(InGameEffectType type, USER_PHASE user) const {
    if (std::ranges::count(kSideEffects, type) == 0)
        return Host::WorldPosition(m_centerTranform);
    return user == USER_PHASE::MY ? Host::ToWorld(m_myTransform, m_myTransformOffset)
                                  : Host::ToWorld(m_otherTransform, m_otherTransformOffset);
}
