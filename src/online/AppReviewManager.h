// Asks for a review through the store's own flow, or opens the review page where that flow fails.
#pragma once

#include "framework/Singleton.h"

class AppReviewManager : public Vosk::SingletonMono<AppReviewManager> {
public:
    void ShowAppReview() { RunReview(); }

private:
    Host::Task<> RunReview();
    Host::Task<bool> RunStoreFlow();
};
