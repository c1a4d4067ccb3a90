/*
 * Collects a folder's JSON files first, then parses them one by one and passes them on, stopping
 * at the first failure.
 */
#include "kit/json_files.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

namespace kit {

void forEachJsonFile(const std::filesystem::path& folder, const JsonFileReader& read) {
    std::error_code error;
    // Directory iteration has no set order; the set sorts the paths.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".json") {
            files.insert(entry.path());
        }
    }
    if (error) {
        throw std::runtime_error(fmt::format("{}: {}", folder.string(), error.message()));
    }

    for (const std::filesystem::path& file : files) {
        try {
            // A file that cannot be opened parses as empty input, which throws and so gets the
            // file's name below.
            const nlohmann::json table = nlohmann::json::parse(std::ifstream(file));
            if (!table.is_object()) {
                throw std::runtime_error("not a JSON object");
            }
            read(file, table);
        } catch (const std::exception& problem) {
            throw std::runtime_error(fmt::format("{}: {}", file.string(), problem.what()));
        }
    }
}

}  // namespace kit
