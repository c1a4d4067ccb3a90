// Reading the folders of JSON tables that the kit loads at start-up.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace kit {

using JsonFileReader = std::function<void(const std::filesystem::path& file, const nlohmann::json& table)>;

/// Hands the object in each ".json" file of the folder to `read`, in name order. Whatever goes wrong, in `read` too,
/// is thrown as a `std::runtime_error` that names the file.
void forEachJsonFile(const std::filesystem::path& folder, const JsonFileReader& read);

}  // namespace kit
