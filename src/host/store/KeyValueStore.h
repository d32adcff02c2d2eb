// The device's settings store: integers and texts by key, kept in memory and written as a whole to two files, so that
// the loss or damage of either leaves the other.
#pragma once

#include "host/store/NumberedFiles.h"

#include <QObject>
#include <QString>

#include <boost/json/object.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Host {

class KeyValueStore : public QObject {
    Q_OBJECT

public:
    // The store in the app's data folder. It also saves itself when the app is paused or quits.
    static KeyValueStore& Instance();

    // Reads the newer of the file and its copy beside it, newer by the number of the save that wrote each, which file
    // times cannot be trusted to tell. A file that cannot be read is set aside under another name; with neither, the
    // store starts empty.
    explicit KeyValueStore(QString path);
    ~KeyValueStore() override;

    // A key that is missing, or holds the other kind of value, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // The value as it stands in the file, the text itself where it is one; none where the key is missing. A value of
    // another kind, where text belongs, is damage.
    std::optional<std::string> GetStoredText(std::string_view key) const;
    // The text as the other file had it when the store was read, for a value that proves damaged; none if that file
    // was unreadable or held no text there, or if the value has been set since. A value that must agree with others
    // of the same moment asks for the copy of the same save only: an older one may hold what has since been undone.
    enum class CopyOf { AnySave, TheSameSave };
    std::optional<std::string> GetStringOfCopy(std::string_view key, CopyOf save = CopyOf::AnySave) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteAll();

    // Replaces each file in one step, so a crash leaves either the old contents or the new. A failure is logged, and
    // the next call tries again.
    bool Save();

    // Whether a file has been set aside since the last call.
    bool TakeSetAside() { return m_files.TakeDamage(); }

Q_SIGNALS:
    // After each save that reached both files: a moment when the device may die with its record whole.
    void saved();

private:
    static constexpr std::size_t kHomes = 2;

    void Set(std::string_view key, boost::json::value value);

    NumberedFiles m_files;
    boost::json::object m_values;
    boost::json::object m_copy;
    bool m_isCopyOfSameSave = false;
    bool m_changed = false;
};

} // namespace Host
