// One object of a configuration that changes only what it holds, so that the cloud's copy can refine the shipped one.
#pragma once

#include "engine/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ConfigSection {
public:
    explicit ConfigSection(std::optional<Gostop::JsonDictionary> json) : m_json(std::move(json)) {}

    // The object under `key`; a section that holds nothing when there is none.
    ConfigSection operator[](std::string_view key) const {
        return ConfigSection(Has(key) ? m_json->GetDictionary(key) : std::nullopt);
    }

    const std::optional<Gostop::JsonDictionary>& Json() const { return m_json; }

    // Leaves `target` alone when the key is absent.
    template <class T>
    void Read(std::string_view key, T& target) const {
        if (!Has(key))
            return;
        if constexpr (std::is_same_v<T, std::string>)
            target = m_json->GetString(key);
        else if constexpr (std::is_same_v<T, bool>)
            target = m_json->GetBool(key);
        else if constexpr (std::is_same_v<T, float>)
            target = m_json->GetFloat(key);
        else
            target = static_cast<T>(m_json->GetLong(key));
    }

private:
    bool Has(std::string_view key) const { return m_json && m_json->HasKey(key); }

    std::optional<Gostop::JsonDictionary> m_json;
};
