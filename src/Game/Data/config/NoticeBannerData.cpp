/*
 * Reads the banner from its snapshot and decides whether it is due. CheckDue tests the banner's
 * own flag and dates first, then compares its id with the stored one, and last reads the stored
 * refusal and count. The store keeps one id, one count and one refusal date, which belong to the
 * banner last found active and within its dates.
 */
#include "Game/Data/config/NoticeBannerData.h"

#include "Game/Data/DataSnapshotExtesion.h"
#include "framework/log/Debug.h"
#include "framework/store/UserDefault.h"
#include "host/Clock.h"

#include <QDateTime>
#include <QUrl>

using namespace FirebaseUtils;

namespace {

constexpr auto kLastBannerKey = UserDefault::eKEY_LONG::NOTICE_BANNER_ID;
constexpr auto kTimesShownKey = UserDefault::eKEY_LONG::NOTICE_BANNER_IMP;
constexpr auto kDeclinedKey = UserDefault::eKEY_DATE::NOTICE_BANNER_DONT_SEE;

// Any other scheme could open a local file or start a program.
std::string WebAddressOrNothing(const std::string& address) {
    const QUrl url(QString::fromStdString(address));
    // QUrl gives the scheme in lower case, so HTTPS passes too. What is returned is the text as
    // received, not as QUrl would write it.
    return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty() ? address : std::string();
}

// Unreadable or empty text gives an invalid QDateTime, not an exception, so the caller has to test
// isValid.
QDateTime ParseLocalTime(const std::string& text) {
    return QDateTime::fromString(QString::fromStdString(text).trimmed(), Qt::ISODate);
}

bool IsWithinDates(const NoticeBannerData& banner) {
    const QDateTime start = ParseLocalTime(banner.Start);
    const QDateTime end = ParseLocalTime(banner.End);
    if (!start.isValid() || !end.isValid()) {
        Debug::LogWarn("CheckBannerPopup Date Unreadable : start={0} // end={1}", banner.Start, banner.End);
        return false;
    }
    const QDateTime now = Host::Clock::Now();
    // Both ends are included. A date alone means the start of that day, so an End of 2024-03-09
    // closes the banner just after midnight, not in the evening.
    const bool isWithin = start <= now && now <= end;
    Debug::LogVerb("CheckBannerPopup Date {0}: start={1} // current={2} // end={3}", isWithin ? "" : "Out ",
                   banner.Start, now.toString(Qt::ISODate).toStdString(), banner.End);
    return isWithin;
}

// Has to run before the refusal and the count are read, or a new banner would inherit those of the
// previous one. Only the last id is kept, so an older banner that comes back counts as new.
void RestartCountIfNew(std::int64_t bannerId) {
    const std::int64_t lastId = UserDefault::GetLong(kLastBannerKey);
    if (lastId == bannerId)
        return;
    Debug::LogVerb("CheckBannerPopup Banner ID Changed : localBannerID={0} // Change={1}", lastId, bannerId);
    UserDefault::SetLong(kLastBannerKey, bannerId);
    UserDefault::SetLong(kTimesShownKey, 0);
    UserDefault::SetDate(kDeclinedKey, 0);
}

bool IsDeclinedToday() {
    const bool isDeclined = UserDefault::CheckToday(kDeclinedKey) == 0;
    Debug::LogVerb(isDeclined ? "CheckBannerPopup 오늘 안보기 이미 체크됨" : "CheckBannerPopup 오늘 안보기 체크 안됨");
    return isDeclined;
}

bool HasShowingsLeft(std::int64_t maximum) {
    const std::int64_t shown = UserDefault::GetLong(kTimesShownKey);
    // With a maximum of 3, the counts 0, 1 and 2 pass and 3 does not. A maximum of 0 leaves no
    // showing.
    if (shown < maximum)
        Debug::LogVerb("CheckBannerPopup 노출 횟수 {0} < {1}", shown, maximum);
    else
        Debug::LogVerb("CheckBannerPopup 노출 횟수 초과 {0} > {1}", shown, maximum);
    return shown < maximum;
}

} // namespace

void NoticeBannerData::ParseSnapshot(const Platform::DataSnapshot& snapshot) {
    Debug::LogVerb(snapshot.GetRawJsonValue());
    Active = GetBool(snapshot.Child("active"));
    Start = GetString(snapshot.Child("date/start"));
    End = GetString(snapshot.Child("date/end"));
    BannerID = GetLong(snapshot.Child("banner_id"));
    MaxImp = GetLong(snapshot.Child("contents/max_imp"));
    Title = GetString(snapshot.Child("contents/title"));
    ImageURL = WebAddressOrNothing(GetString(snapshot.Child("contents/imageURL")));
    LinkURL = WebAddressOrNothing(GetString(snapshot.Child("contents/linkURL")));
}

Gostop::JsonDictionary NoticeBannerData::ToJson() const {
    return {{"active", Active},
            {"date", {{"start", Start}, {"end", End}}},
            {"banner_id", BannerID},
            {"contents", {{"max_imp", MaxImp}, {"title", Title}, {"imageURL", ImageURL}, {"linkURL", LinkURL}}}};
}

bool NoticeBannerData::CheckDue() const {
    // Returning here keeps a banner that is inactive or out of its dates from resetting the stored
    // values of another.
    if (!Active || !IsWithinDates(*this))
        return false;
    RestartCountIfNew(BannerID);
    return !IsDeclinedToday() && HasShowingsLeft(MaxImp);
}
