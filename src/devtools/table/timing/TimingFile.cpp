/*
 * Saves the table's card timings as JSON in one text file and loads them back into the records
 * that the running table uses. Save() collects the records, writes them out as text and replaces
 * the file, then shows or logs its folder. Load() parses the file and applies it under a guard,
 * which restores the former timings if applying them is broken off.
 */
#include "devtools/table/timing/TimingFile.h"

#include "Game/InGame/dealer/CardAnimationConstList.h"
#include "framework/log/Debug.h"
#include "host/App.h"
#include "host/store/WholeFile.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>

#include <boost/json/serialize.hpp>

using Gostop::JsonDictionary;

namespace TimingFile {
namespace {

// The path is an argument of its own, whatever it holds.
void OpenInWinFileBrowser(const std::filesystem::path& path) {
    // A directory is opened itself, while a file is shown selected in its folder.
    QProcess::startDetached("explorer.exe", {std::filesystem::is_directory(path) ? "/root," : "/select,",
                                             QDir::toNativeSeparators(QString::fromStdString(path.string()))});
}

bool IsFinite(const CardAnimationConst& record) {
    // The length covers all three parts of the scale, since one infinite or NaN part makes it
    // infinite or NaN as well.
    const std::array numbers{record.m_CardScale.length(), record.m_Time, record.m_Delay, record.m_PostDelay,
                             record.m_Alpha};
    return std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); });
}

// The file is read and edited by people, and Boost writes 0.4 as 4E-1: numbers take their shortest exact form.
void AppendJson(const boost::json::value& value, std::string& text) {
    // Objects and arrays are walked here just to reach the doubles at any depth. Other kinds, such
    // as strings, whole numbers and null, are left to Boost.
    switch (value.kind()) {
    case boost::json::kind::double_: text += fmt::to_string(value.get_double()); break;
    case boost::json::kind::object: {
        text += '{';
        for (const char* separator = ""; const auto& [key, item] : value.get_object()) {
            // The exchange yields an empty text for the first entry and a comma for each later
            // one, as in {"a":0.4,"b":0.25}. The key goes through Boost for its quotes and
            // escapes.
            text += std::exchange(separator, ",") + boost::json::serialize(boost::json::string(key)) + ':';
            AppendJson(item, text);
        }
        text += '}';
        break;
    }
    case boost::json::kind::array: {
        text += '[';
        for (const char* separator = ""; const boost::json::value& item : value.get_array()) {
            text += std::exchange(separator, ",");
            AppendJson(item, text);
        }
        text += ']';
        break;
    }
    default: text += boost::json::serialize(value);
    }
}

JsonDictionary MakeCardAnimationConstListJsonString(const DealerAnimationController& table) {
    Debug::LogVerb("MakeCardAnimationConstListJsonString");
    return CardAnimationConstList::ToJson(table);
}

void SetCardAnimationConstList(const DealerAnimationController& table, const JsonDictionary& json) {
    Debug::LogVerb("SetCardAnimationConstList");
    // Each record's address is kept beside a copy of its values, taken before anything is changed.
    std::vector<std::pair<CardAnimationConst*, CardAnimationConst>> before;
    for (const auto& entry : CardAnimationConstList::Decks(table))
        for (const DeckTiming& timing : entry.deck->Timings())
            before.emplace_back(timing.record, *timing.record);
    // The guard runs however this function is left, by an exception too, and writes the old values
    // back unless dismiss() was reached. It is declared after `before`, which is therefore still
    // alive when it runs.
    auto undo = qScopeGuard([&] {
        for (const auto& [record, values] : before)
            *record = values;
    });
    CardAnimationConstList::Set(table, json);
    // The check reads the records themselves after the JSON was applied, so it covers the values
    // that the table would go on to use.
    for (const auto& [record, values] : before)
        Debug::Assert(IsFinite(*record), "A card timing is not a number");
    undo.dismiss();
}

} // namespace

std::filesystem::path Path() {
    return Host::App::Instance().DataDir() / "CardAnimationConstList.Txt";
}

void Save(const DealerAnimationController& table) {
    Debug::LogVerb("Save");
    std::string text;
    AppendJson(static_cast<const boost::json::object&>(MakeCardAnimationConstListJsonString(table)), text);
    Debug::LogVerb("Save Json = {}", text);
    const std::optional<QString> failure = Host::ReplaceFile(QString::fromStdString(Path().string()), text);
    // The message is built even when the write succeeded and `failure` is empty, hence the
    // value_or().
    Debug::Assert(!failure, fmt::format("Cannot write {}: {}", Path().string(), failure.value_or("").toStdString()));
    if (QSysInfo::productType() == "windows")
        OpenInWinFileBrowser(Path().parent_path());
    else
        Debug::LogDebug("Save Path = {}", Path().parent_path().string());
}

void Load(const DealerAnimationController& table) {
    Debug::LogVerb("Load");
    QFile file(Path());
    // Before the first save there is no file, and the table simply keeps its present timings.
    if (!file.exists())
        return;
    Debug::Assert(file.open(QIODevice::ReadOnly), fmt::format("Cannot read {}", Path().string()));
    const std::string text = file.readAll().toStdString();
    Debug::LogVerb("Load Json = {}", text);
    SetCardAnimationConstList(table, JsonDictionary::Parse(text).value_or(JsonDictionary()));
}

} // namespace TimingFile
