/*
 * Turns a player's node in the earlier installation's database into a RemoteUserInfo. Convert sets
 * the commit time and the push flag, then leaves the dates and the numbers to a helper each. Flag
 * and numbers go through one FieldReader, which collects what it had to mend, while the dates are
 * parsed here from their text. Path tells where the node of a user lies.
 */
#include "online/record/LegacyRecord.h"

#include "Game/Data/DataSnapshotExtesion.h"
#include "Game/Data/ServerTime.h"
#include "engine/Enum.h"
#include "host/Text.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <boost/algorithm/string/case_conv.hpp>

using Platform::DataSnapshot;

namespace LegacyRecord {
namespace {

// Paths below the user's node, each with the counter it fills. ConvertNumbers walks the table, so
// another plain counter needs just a row. The names on the two sides can differ: TotalMilgiCount
// fills TotalWin_2x.
constexpr std::pair<std::string_view, int RecordUserInfo::*> kCounters[] = {
    {"Draw", &RecordUserInfo::TotalDraw},
    {"AchievementData/ChodanCount", &RecordUserInfo::WinChodan},
    {"AchievementData/HongdanCount", &RecordUserInfo::WinHongdan},
    {"AchievementData/ChungdanCount", &RecordUserInfo::WinChungdan},
    {"AchievementData/GodoriCount", &RecordUserInfo::WinGodori},
    {"AchievementData/FiveGwangCount", &RecordUserInfo::WinKwang5},
    {"AchievementData/BbuckCount", &RecordUserInfo::WinBbuck},
    {"AchievementData/JjockCount", &RecordUserInfo::WinJjock},
    {"AchievementData/DdadakCount", &RecordUserInfo::WinDdadak},
    {"AchievementData/GoCount", &RecordUserInfo::WinGo},
    {"AchievementData/FeeStealCount", &RecordUserInfo::TotalPeeSteal},
    {"TotalMilgiCount", &RecordUserInfo::TotalWin_2x},
    {"BacksiesCount", &RecordUserInfo::TotalLoseInvalid},
};

// Reads "Tue Mar 05 2019 23:10:00 GMT+0900 (KST)"; invalid when the text is anything else.
QDateTime ReadDate(const DataSnapshot& node, std::string_view logName) {
    // The zone's name is cut off together with the space before it, because the form below has to
    // end right after the offset.
    static const QRegularExpression zoneName(R"(\s\((.+)\))");
    static const QRegularExpression form(R"(^(\w{3} \w{3} \d\d \d{4}) (\d\d:\d\d:\d\d) GMT([+-]\d\d:?\d\d)$)");

    const QString text = Host::ToQString(FirebaseUtils::GetString(node)).remove(zoneName);
    Debug::LogDebug("{} remove (TimeZone) : {}", logName, text.toStdString());
    const QRegularExpressionMatch parts = form.match(text);
    // The C locale reads the English names of day and month whatever the device's language. The
    // sample gives 2019-03-05, and with time and offset 2019-03-05T23:10:00+0900.
    const QString day = QLocale::c().toDate(parts.captured(1), "ddd MMM dd yyyy").toString(Qt::ISODate);
    // Without a match the captures are empty and the joined text is a bare T, which parses as an
    // invalid date; that is why the match itself is not checked.
    QDateTime date = QDateTime::fromString(day + 'T' + parts.captured(2) + parts.captured(3), Qt::ISODate);
    Debug::LogDebug("{} dateParseResult={} // {}", logName, date.isValid(), date.toString().toStdString());
    return date;
}

void ConvertDates(const DataSnapshot& legacy, std::int64_t now, RemoteUserInfo& record) {
    const QDateTime registered = ReadDate(legacy.Child("RegisterDate"), "oldRegisterDate");
    record.registerDate = ServerTime::ToRemoteTimeString(registered.isValid() ? registered.toMSecsSinceEpoch() : now);
    Debug::LogDebug("registerDate Parse {} : {}", registered.isValid() ? "Success" : "Fail", record.registerDate);

    const QDateTime active = ReadDate(legacy.Child("LastActivityDate"), "oldLastUpdateDate");
    int& lastDay = record.recordUserInfo.LastUpdateDate;
    // The day is kept as a number in the device's own time zone: the sample gives 20190305 on a
    // device at +0900. An unreadable date formats as an empty text, for which toInt gives 0, so
    // unlike the registration it does not fall back to now.
    lastDay = active.toLocalTime().toString("yyyyMMdd").toInt();
    Debug::LogDebug("lastUpdateDate Parse {} : {}", active.isValid() ? "Success" : "Fail", lastDay);
}

// Counts are cut to int, so 4294967301, which is 2^32 + 5, becomes 5. Money and points are passed
// on as read, without the cut.
void ConvertNumbers(const FirebaseUtils::FieldReader& legacy, RemoteUserInfo& record) {
    const auto amount = [&](std::string_view path) { return legacy.Whole<std::int64_t>(path, 0); };
    // The earlier installation wrote some counts beyond 32 bits, of which the low ones hold.
    const auto count = [&](std::string_view path) { return static_cast<int>(amount(path)); };

    record.SetMoney(amount("PlayerMoney"));
    record.SetPoint(amount("Point"));
    record.SetOtherMoney(amount("AIMoney"));
    record.SetLevel(count("Level"));
    record.playCount = count("PlayCount");
    record.recordUserInfo.SetTotalWin(count("Win"));
    record.recordUserInfo.SetTotalLose(count("Lose"));
    for (const auto& [path, counter] : kCounters)
        record.recordUserInfo.*counter = count(path);
}

} // namespace

// One edition has its users at the root: users/u1. Another, named Xyz, would have them at
// app/xyz/users/u1.
std::string Path(Vosk::ProjectType edition, std::string_view userId) {
    if (edition == Vosk::ProjectType::Alder)
        return fmt::format("users/{}", userId);
    return fmt::format("app/{}/users/{}", boost::to_lower_copy(Gostop::EnumName(edition)), userId);
}

// The earlier installation's record is read as the cloud's is: a field that cannot be read counts as missing, rather
// than keep the player out for good.
void Convert(const DataSnapshot& legacy, std::int64_t now, RemoteUserInfo& record) {
    std::vector<std::string> mends;
    const FirebaseUtils::FieldReader fields(legacy, mends);
    record.commitTimestamp = now;
    record.pushNotificationEnabled = fields.Flag("PushNotificationEnabled", false);
    ConvertDates(legacy, now, record);
    ConvertNumbers(fields, record);
    // The reader adds to the list while fields are read, so it is complete after ConvertNumbers
    // and not before.
    for (const std::string& mend : mends)
        Debug::LogWarn("The earlier record is mended: {}", mend);
}

} // namespace LegacyRecord
