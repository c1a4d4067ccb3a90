// The shipped content, and a scratch copy of it that a test may edit.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "model/catalogue/catalogues.h"

namespace model {

inline std::filesystem::path shippedContentDirectory() {
    return std::filesystem::path(DUNMARROW_DATA_DIR) / "content";
}

inline const Catalogues& shippedContent() {
    static const Catalogues catalogues(shippedContentDirectory());
    return catalogues;
}

class EditedContent {
public:
    EditedContent() {
        std::filesystem::create_directories(directory_);
        for (const char* folder : {"dungeons", "gear", "monsters"}) {
            std::filesystem::copy(shippedContentDirectory() / folder, directory_ / folder);
        }
    }
    EditedContent(const EditedContent&) = delete;
    EditedContent& operator=(const EditedContent&) = delete;
    ~EditedContent() { std::filesystem::remove_all(directory_); }

    /// Puts the JSON text `value` at the JSON pointer `place`, which counts rows from 0.
    void set(const std::string& table, const std::string& place, const std::string& value) {
        nlohmann::json rows = nlohmann::json::parse(std::ifstream(directory_ / table));
        rows[nlohmann::json::json_pointer(place)] = nlohmann::json::parse(value);
        std::ofstream(directory_ / table) << rows;
    }

    [[nodiscard]] Catalogues load() const { return Catalogues(directory_); }

private:
    std::filesystem::path directory_ =
        std::filesystem::path(testing::TempDir()) / ("dunmarrow-content-" + std::to_string(getpid()));
};

}  // namespace model
