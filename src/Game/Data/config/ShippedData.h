// Reads the data that ships with each edition. What all editions share is in assets/Environment/<name>.json, and
// assets/<edition>/<edition>_<name>.json holds what one edition has differently.
#pragma once

#include "engine/Json.h"

#include <functional>
#include <string_view>

// Hands the running edition's data to `parse`. Any failure, its own included, throws an error that names the files.
void ReadShippedData(std::string_view name, const std::function<void(const Gostop::JsonDictionary&)>& parse);
