// The device's settings store: integers and texts by key, kept in memory and written to one file as a whole.
#pragma once

#include <QObject>
#include <QString>

#include <boost/json/object.hpp>

#include <string>
#include <string_view>

namespace Host {

class KeyValueStore : public QObject {
public:
    // The store in the app's data folder. It also saves itself when the app is paused or quits.
    static KeyValueStore& Instance();

    // A file that cannot be read is set aside under another name, and the store starts empty.
    explicit KeyValueStore(QString path);
    ~KeyValueStore() override;

    // A key that is missing, or holds the other kind of value, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteAll();

    // Replaces the file in one step, so a crash leaves either the old contents or the new. A failure is logged, and
    // the next call tries again.
    bool Save();

private:
    bool Read();
    bool Write() const;
    void Set(std::string_view key, boost::json::value value);

    QString m_path;
    boost::json::object m_values;
    bool m_changed = false;
    // An unreadable file still lies at the path, and must not be overwritten.
    bool m_blocked = false;
};

} // namespace Host
