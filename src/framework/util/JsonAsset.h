// Reads the data assets that ship with the game.
#pragma once

#include "engine/Json.h"

#include <optional>
#include <string_view>

// The object in assets/<name>.json; nothing when that file is missing or broken.
std::optional<Gostop::JsonDictionary> LoadJsonAsset(std::string_view name);

// Lays an edition's values over the shared ones, section by section.
void OverlayJson(boost::json::object& shared, const boost::json::object& own);
