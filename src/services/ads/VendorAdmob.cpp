/*
 * Serves both kinds of ad through one nested class, Units, with one instance for each kind.
 * Initializing a kind starts the ad network if that has not happened yet, and stores the unit
 * names and event slots. Loads and shows of that kind must come after it, since they follow the
 * shared pointer unchecked. A load turns the unit name into the id for the current platform,
 * creates an ad and binds its events to the unit; those events then reach the module's slots with
 * the vendor and unit name added.
 */
#include "services/ads/VendorAdmob.h"

#include "framework/environment/ProjectSetting.h"
#include "platform/Services.h"
#include "services/ads/InterstitialModule.h"
#include "services/ads/RewardedVideoModule.h"

using Platform::AdKind;

namespace {

constexpr std::string_view kVendorName = "ADMOB";
constexpr float kAdVolume = 0.03F;

// A row ties a unit name to its kind and to the member that holds its id, so one table serves the
// iOS and the Android settings alike.
struct UnitSetting {
    AdKind kind;
    std::string_view name;
    std::string Vosk::AdmobUnit::*id;
};

constexpr UnitSetting kUnitSettings[] = {
    {AdKind::RewardedVideo, RewardedVideoModule::REWARDED_VIDEO_UNIT_WIN, &Vosk::AdmobUnit::win},
    {AdKind::RewardedVideo, RewardedVideoModule::REWARDED_VIDEO_UNIT_LOSE, &Vosk::AdmobUnit::lose},
    {AdKind::RewardedVideo, RewardedVideoModule::REWARDED_VIDEO_UNIT_GET, &Vosk::AdmobUnit::get},
    {AdKind::RewardedVideo, RewardedVideoModule::REWARDED_VIDEO_UNIT_ALLIN, &Vosk::AdmobUnit::allin},
    {AdKind::Interstitial, InterstitialModule::INTERSTITIAL_UNIT, &Vosk::AdmobUnit::interstitial},
};

// Empty off a phone, and for a name that is not of this kind.
std::string GetAdUnitIdByUnitName(AdKind kind, std::string_view unitName) {
    // The row is found by name alone and its kind is compared afterwards, so a name must be unique
    // across both kinds. Asking for "rv_win" as an interstitial finds the row, sees the other kind
    // and gives an empty id.
    const auto* unit = std::ranges::find(kUnitSettings, unitName, &UnitSetting::name);
    if (ZPH_Environment::isPC() || unit == std::end(kUnitSettings) || unit->kind != kind)
        return {};
    const auto& settings = Vosk::ProjectSetting::Instance();
    return (ZPH_Environment::isiOS() ? settings.iOSSetting.admobSetting : settings.androidSetting.admobSetting).*
           unit->id;
}

void LogUnit(std::string_view unitName, std::string_view text) {
    Debug::LogInfo("[{}] - unit [{}] : {}", kVendorName, unitName, text);
}

Platform::AdNetwork& Network() {
    return *Platform::Services::Get().adNetwork;
}

} // namespace

// The ads of one kind. A unit has an ad from the start of its load until the load fails or the ad is shown.
class VendorAdmob::Units : public std::enable_shared_from_this<Units> {
public:
    // Has to be created through make_shared: Bind relies on weak_from_this, which yields an
    // expired pointer when no shared_ptr owns the object.
    Units(AdKind kind, const AdUnitNames& unitNameList, AdVendorEvents events)
        : m_kind(kind), m_events(std::move(events)) {
        for (const std::string& unit : unitNameList)
            m_ads[unit] = nullptr;
    }

    // A load that is under way already will report for both.
    void Load(const std::string& unit) {
        LogStep(unit, "LoadRewardedVideo START");
        const std::string unitId = GetAdUnitIdByUnitName(m_kind, unit);
        if (unitId.empty()) {
            LogStep(unit, "LoadRewardedVideo FAIL (WRONG UNIT NAME)");
            // The slot runs before Load returns, as it does for an ad that is loaded already, so a
            // caller must be ready for an answer within its own call.
            OnFailedToLoad(unit);
        } else if (!m_ads[unit]) {
            // The ad is stored before it starts loading, so an event raised during Load finds it
            // in the map. The local copy keeps it alive if OnFailedToLoad clears the entry
            // meanwhile.
            const auto ad = m_ads[unit] = Network().CreateAd(m_kind, unitId, EventsOf(unit));
            ad->Load();
            // Says only that the load has begun; its outcome comes through OnLoaded or
            // OnFailedToLoad.
            LogStep(unit, "LoadRewardedVideo SUCCESS");
        } else if (m_ads[unit]->IsLoaded()) {
            LogStep(unit, "LoadRewardedVideo PASS (LOADED)");
            OnLoaded(unit);
        }
    }

    void Show(const std::string& unit) {
        LogStep(unit, "ShowRewardedVideo START");
        auto& ad = m_ads[unit];
        if (ad && ad->IsLoaded()) {
            LogStep(unit, "ShowRewardedVideo SUCCESS");
            // The entry is emptied before the ad is shown, so a load requested during the show
            // creates a new ad instead of finding the used one.
            std::exchange(ad, nullptr)->Show();
            return;
        }
        // An ad that is still loading stays in the map, so a later show can use it, but this
        // request fails at once.
        if (ad)
            LogStep(unit, "ShowRewardedVideo (NOT LOADED1)");
        LogStep(unit, "ShowRewardedVideo FAIL (NOT LOADED2)");
        OnFailedToShow(unit);
    }

private:
    bool IsRewarded() const { return m_kind == AdKind::RewardedVideo; }

    // Only rewarded ads are traced step by step.
    void LogStep(std::string_view unit, std::string_view step) const {
        if (IsRewarded())
            LogUnit(unit, step);
    }

    // An ad may outlive its vendor, and then nobody hears it.
    template <class... Arguments>
    std::function<void(Arguments...)> Bind(void (Units::*handler)(const std::string&, Arguments...), std::string unit) {
        // The weak pointer avoids a cycle, as Units owns the ads that are given these handlers.
        // Locking it keeps Units alive until the handler returns, even if a slot calls Clear
        // meanwhile.
        return [weak = weak_from_this(), handler, unit](Arguments... arguments) {
            if (const auto self = weak.lock())
                (*self.*handler)(unit, arguments...);
        };
    }

    Platform::AdEvents EventsOf(const std::string& unit) {
        return {.loaded = Bind(&Units::OnLoaded, unit),
                .failedToLoad = Bind(&Units::OnFailedToLoad, unit),
                .opening = Bind(&Units::OnOpening, unit),
                .failedToShow = Bind(&Units::OnFailedToShow, unit),
                .earnedReward = Bind(&Units::OnEarnedReward, unit),
                .closed = Bind(&Units::OnClosed, unit)};
    }

    // The event is logged even when nobody has filled the slot.
    static void Raise(const AdVendorEvents::Slot& slot, const std::string& unit, std::string_view logText) {
        LogUnit(unit, logText);
        if (slot)
            slot(kVendorName, unit);
    }

    void OnLoaded(const std::string& unit) { Raise(m_events.OnAdLoaded, unit, "OnAdLoaded Callback"); }

    void OnFailedToLoad(const std::string& unit) {
        // Cleared before the slot runs, so that a slot which asks for another load at once gets a
        // new ad.
        m_ads[unit] = nullptr;
        Raise(m_events.OnAdFailedToLoad, unit,
              IsRewarded() ? "OnAdFailedToLoad Callback" : "OnAdFailedtoLoad Callback");
    }

    void OnOpening(const std::string& unit) {
        Raise(m_events.OnAdOpening, unit, IsRewarded() ? "OnAdOpening Callback" : "OnAdOpened Callback");
    }

    void OnFailedToShow(const std::string& unit) {
        Raise(m_events.OnAdFailedToShow, unit, IsRewarded() ? "OnAdFailedToShow Callback" : "OnAdFailedToShowCallback");
    }

    // The reward's type goes to the log only; the module receives just the amount.
    void OnEarnedReward(const std::string& unit, const std::string& type, double amount) {
        LogUnit(unit, fmt::format("OnAdRewarded Callback({} / {})", type, amount));
        if (m_events.OnUserEarnedReward)
            m_events.OnUserEarnedReward(kVendorName, unit, amount);
    }

    void OnClosed(const std::string& unit) { Raise(m_events.OnAdClosed, unit, "OnAdClosed Callback"); }

    AdKind m_kind;
    AdVendorEvents m_events;
    // A null entry means that the unit has no ad; IsLoaded tells a loading ad from a ready one.
    std::map<std::string, std::shared_ptr<Platform::Ad>> m_ads;
};

// Late events of the dropped units go nowhere. The network still counts as initialized, so using a
// kind again takes a new Initialize call for it but does not start the network twice.
void VendorAdmob::Clear() {
    m_rewarded.reset();
    m_interstitial.reset();
}

std::string_view VendorAdmob::GET_VENDOR_NAME() const {
    return kVendorName;
}

void VendorAdmob::InitializedVendor() {
    Network().Initialize().OnSettled([] { Debug::LogInfo("Admob Initialized"); });
    Network().SetApplicationVolume(kAdVolume);
    // Set without waiting for the network to settle, so the second kind to be initialized does not
    // start it again.
    m_isSDKInitialized = true;
}

void VendorAdmob::CheckVendorInitialization() {
    if (!m_isSDKInitialized)
        InitializedVendor();
}

void VendorAdmob::InitializeRewardedVideo(const AdUnitNames& unitNameList, AdVendorEvents events) {
    CheckVendorInitialization();
    // A repeated call replaces the units along with their ads and slots.
    m_rewarded = std::make_shared<Units>(AdKind::RewardedVideo, unitNameList, std::move(events));
}

void VendorAdmob::LoadRewardedVideo(const std::string& unitName) {
    m_rewarded->Load(unitName);
}

void VendorAdmob::ShowRewardedVideo(const std::string& unitName) {
    m_rewarded->Show(unitName);
}

void VendorAdmob::InitializeInterstitial(const AdUnitNames& unitNameList, AdVendorEvents events) {
    CheckVendorInitialization();
    m_interstitial = std::make_shared<Units>(AdKind::Interstitial, unitNameList, std::move(events));
}

void VendorAdmob::LoadInterstitial(const std::string& unitName) {
    m_interstitial->Load(unitName);
}

void VendorAdmob::ShowInterstitial(const std::string& unitName) {
    m_interstitial->Show(unitName);
}
