// What the two kinds of ad share: a module turns its vendor's events into the answers to one pending load and one
// pending show, and loads a unit again once its window has closed.
#pragma once

#include "framework/log/Debug.h"
#include "services/ads/AdResult.h"
#include "services/ads/AdVendor.h"

#include <memory>

using AdVendorList = std::vector<std::unique_ptr<iADVendor>>;

class AdModule {
public:
    AdModule(const AdModule&) = delete;
    AdModule& operator=(const AdModule&) = delete;
    virtual ~AdModule() = default;

    void PreLoad();
    bool VerifyUnitName(std::string_view unitName) const;

    // Both refuse, and never call back, without a connection, a vendor or a unit of that name. Otherwise they take the
    // place of the request that was pending, and may answer before they return.
    bool Load(const std::string& unitName, AdCallback callback);
    bool Show(const std::string& unitName, AdRewardCallback callback);

protected:
    // How a module speaks of itself in the log.
    struct Voice {
        std::string_view name;
        std::string_view preloadName;
        Gostop::LOGLEVEL eventLevel;
        // The video names each preloaded unit once it has asked for it, the interstitial before.
        bool logsPreloadAfterUnit;
    };

    AdModule(Voice voice, AdUnitNames unitNameList) : m_voice(voice), m_unitNameList(std::move(unitNameList)) {}

    // The vendor that requests go to, if it is able to serve this kind.
    template <class Vendor>
    static Vendor* GetTargetVendor(const AdVendorList& vendors, bool (iADVendor::*isAble)() const) {
        for (const auto& vendor : vendors)
            if (vendor->GET_VENDOR_NAME() == kTargetVendor && (*vendor.*isAble)())
                return dynamic_cast<Vendor*>(vendor.get());
        return nullptr;
    }

    const AdUnitNames& UnitNameList() const { return m_unitNameList; }
    AdVendorEvents Handlers();
    void ShowResult(std::string_view vendorName, const std::string& unitName, AdResult result, double amount = 0);

private:
    static constexpr std::string_view kTargetVendor = "ADMOB";

    template <class Callback>
    struct Request {
        std::string unitName;
        Callback callback;

        // Other units report too, since all are loaded ahead.
        Callback TakeFor(const std::string& unit) { return unit == unitName ? std::exchange(callback, {}) : nullptr; }
    };

    virtual bool HasVendor() const = 0;
    virtual void LoadUnit(const std::string& unitName) = 0;
    virtual void ShowUnit(const std::string& unitName) = 0;
    virtual void OnWindowClosed(std::string_view /*vendorName*/, const std::string& /*unitName*/) {}
    virtual std::string DescribeAmount(double /*amount*/) const { return {}; }

    bool Accepts(std::string_view unitName) const;
    void LoadResult(std::string_view vendorName, const std::string& unitName, AdResult result);
    void LogEvent(Gostop::LOGLEVEL level, std::string_view vendorName, std::string_view unitName,
                  std::string_view event) const;

    Voice m_voice;
    AdUnitNames m_unitNameList;
    Request<AdCallback> m_load;
    Request<AdRewardCallback> m_show;
};
