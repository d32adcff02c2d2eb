/*
 * Load and Show each store one pending callback and then pass the unit on to the derived class.
 * The answers come back through the handlers made by Handlers, which log the event and lead to
 * LoadResult or ShowResult. Those hand the result to the pending callback if it waits for the same
 * unit. A closed window also starts the next load of its unit.
 */
#include "services/ads/AdModule.h"

#include "services/native/NativeManager.h"

#include <algorithm>

using Gostop::LOGLEVEL;

void AdModule::PreLoad() {
    const std::string step = fmt::format("[{0}] - {1} - {1} PreLoad", kTargetVendor, m_voice.preloadName);
    Debug::LogInfo("{}  -1", step);
    // Without a connection or a vendor the log stops at -1, which tells this case from a preload
    // that went ahead.
    if (!NativeManager::isNetworkConnected(true) || !HasVendor())
        return;
    Debug::LogInfo("{}  -2", step);
    for (const std::string& unitName : m_unitNameList) {
        if (!m_voice.logsPreloadAfterUnit)
            Debug::LogInfo("{}  -3 {}", step, unitName);
        LoadUnit(unitName);
        if (m_voice.logsPreloadAfterUnit)
            Debug::LogInfo("{}  -3 {}", step, unitName);
    }
}

bool AdModule::VerifyUnitName(std::string_view unitName) const {
    return std::ranges::find(m_unitNameList, unitName) != m_unitNameList.end();
}

bool AdModule::Accepts(std::string_view unitName) const {
    return NativeManager::isNetworkConnected(true) && VerifyUnitName(unitName) && HasVendor();
}

bool AdModule::Load(const std::string& unitName, AdCallback callback) {
    // A refusal comes before the pending request is touched, so an earlier one keeps waiting for
    // its answer.
    if (!Accepts(unitName))
        return false;
    // Stored before LoadUnit, because the answer may arrive during that call. The callback it
    // replaces is dropped without being called.
    m_load = {unitName, std::move(callback)};
    LoadUnit(unitName);
    return true;
}

bool AdModule::Show(const std::string& unitName, AdRewardCallback callback) {
    if (!Accepts(unitName))
        return false;
    // As in Load, the callback has to be in place before the unit is asked for.
    m_show = {unitName, std::move(callback)};
    ShowUnit(unitName);
    return true;
}

// The handlers hold a pointer to this module, so they may be called only while it lives.
AdVendorEvents AdModule::Handlers() {
    AdVendorEvents on;
    on.OnAdLoaded = [this](std::string_view vendor, const std::string& unit) {
        LogEvent(LOGLEVEL::INFO, vendor, unit, "is Loaded");
        LoadResult(vendor, unit, AdResult::SUCCESS);
    };
    on.OnAdFailedToLoad = [this](std::string_view vendor, const std::string& unit) {
        LogEvent(m_voice.eventLevel, vendor, unit, "Load Fail");
        LoadResult(vendor, unit, AdResult::LOAD_FAIL);
    };
    on.OnAdFailedToShow = [this](std::string_view vendor, const std::string& unit) {
        LogEvent(m_voice.eventLevel, vendor, unit, "Show Fail");
        ShowResult(vendor, unit, AdResult::SHOW_FAIL);
    };
    on.OnAdOpening = [this](std::string_view vendor, const std::string& unit) {
        LogEvent(m_voice.eventLevel, vendor, unit, "Opened AD Window");
    };
    on.OnAdClosed = [this](std::string_view vendor, const std::string& unit) {
        LogEvent(m_voice.eventLevel, vendor, unit, "Closed AD Window");
        // The derived class hears of the closing before the unit is loaded again.
        OnWindowClosed(vendor, unit);
        // Asked anew, since the connection may have been lost while the ad was open.
        if (Accepts(unit))
            LoadUnit(unit);
    };
    on.OnUserEarnedReward = [this](std::string_view vendor, const std::string& unit, double amount) {
        LogEvent(m_voice.eventLevel, vendor, unit, "User Earned Reward");
        ShowResult(vendor, unit, AdResult::SUCCESS, amount);
    };
    return on;
}

void AdModule::LoadResult(std::string_view vendorName, const std::string& unitName, AdResult result) {
    Debug::LogInfo("{}Manager - Load Result (vendor: {} / unitName : {} / resultType : {})", m_voice.name, vendorName,
                   unitName, result);
    // With unit A pending, a report for unit B is logged and goes no further, and A keeps waiting.
    if (const AdCallback callback = m_load.TakeFor(unitName))
        callback(result);
}

void AdModule::ShowResult(std::string_view vendorName, const std::string& unitName, AdResult result, double amount) {
    Debug::LogInfo("{}Manager - Show Result (vendor: {} / unitName : {} / resultType : {}{})", m_voice.name, vendorName,
                   unitName, result, DescribeAmount(amount));
    // TakeFor empties the stored callback as it hands it over, so a show is answered once: after
    // an earned reward, a further report for that unit is only logged. It also leaves the slot
    // free for a new request made from within the callback.
    if (const AdRewardCallback callback = m_show.TakeFor(unitName))
        callback(result, amount);
}

void AdModule::LogEvent(LOGLEVEL level, std::string_view vendorName, std::string_view unitName,
                        std::string_view event) const {
    // The message is formatted here, so all events read alike and differ only in level and
    // wording.
    Debug::Log(level, fmt::format("{} [{}] - unit [{}] : {}", m_voice.name, vendorName, unitName, event));
}
