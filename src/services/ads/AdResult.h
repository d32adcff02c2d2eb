// How a request for an ad, of either kind, turned out.
#pragma once

#include <boost/describe/enum.hpp>

#include <functional>

enum class AdResult {
    SUCCESS, // The reward was earned, the interstitial was closed, or the load is done.
    LOAD_FAIL,
    SHOW_FAIL,
    ERROR, // Only from the box that stands for an ad in a non-release desktop build.
};
BOOST_DESCRIBE_ENUM(AdResult, SUCCESS, LOAD_FAIL, SHOW_FAIL, ERROR)

// Either may be empty. The amount is that of an earned reward, and otherwise 0.
using AdCallback = std::function<void(AdResult result)>;
using AdRewardCallback = std::function<void(AdResult result, double amount)>;

inline AdRewardCallback WithoutAmount(AdCallback callback) {
    return [callback = std::move(callback)](AdResult result, double) {
        if (callback)
            callback(result);
    };
}
