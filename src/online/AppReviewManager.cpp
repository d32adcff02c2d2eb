/*
 * The store is asked for a review in two awaited steps, request and then launch. `RunStoreFlow`
 * gives false as soon as either reports an error, and `RunReview` then opens a store link instead.
 */
#include "online/AppReviewManager.h"

#include "framework/environment/ProjectSetting.h"
#include "host/App.h"
#include "platform/AppStore.h"
#include "platform/Services.h"

using Platform::ReviewError;

Host::Task<> AppReviewManager::RunReview() {
    if (!co_await RunStoreFlow())
        Host::App::Instance().OpenUrl(Vosk::ProjectSetting::Instance().StoreLinks().cheerURL);
}

Host::Task<bool> AppReviewManager::RunStoreFlow() {
    const auto store = Platform::Services::Get().storeReview;
    const ReviewError requested = co_await store->RequestReviewFlow();
    Debug::LogVerb("Google InApp Review Step - 1 ::{}", requested);
    // Without a granted request the launch is not tried.
    if (requested != ReviewError::NoError)
        co_return false;
    const ReviewError launched = co_await store->LaunchReviewFlow();
    Debug::LogVerb("Google InApp Review Step - 2 ::{}", launched);
    co_return launched == ReviewError::NoError;
}
