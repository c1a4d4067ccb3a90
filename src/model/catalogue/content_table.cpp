/*
 * Walks JSON lists row by row and turns a fault into a ContentError whose text says where it lies.
 * Places are put in front from the inside out as the error passes up through nested lists, so a
 * row's reader need only state what is wrong. A whole file and a list nested within a row go
 * through the same loop.
 */
#include "model/catalogue/content_table.h"

#include <algorithm>
#include <fstream>

namespace model {
namespace {

/// Runs `action`, and puts `place` in front of whatever fault it finds.
template <typename Action>
void within(std::string_view place, Action action) {
    try {
        action();
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", place, error.what()));
    } catch (const nlohmann::json::exception& error) {
        throw ContentError(fmt::format("{}: {}", place, error.what()));
    }
}

void readList(const nlohmann::json& rows, std::string_view noun, const ContentRow::Reader& read) {
    require(rows.is_array(), "expected a list of {}s", noun);
    int number = 0;
    for (const nlohmann::json& fields : rows) {
        // The number goes up while the place is being put together, before the row is read, so
        // text and ContentRow agree and the first row is 1.
        within(fmt::format("{} {}", noun, ++number), [&] {
            require(fields.is_object(), "expected an object");
            read(ContentRow(fields, number));
        });
    }
}

}  // namespace

const nlohmann::json& ContentRow::at(const char* column) const {
    require(has(column), "\"{}\" is missing", column);
    // The check above has to come first: on a const object the library leaves looking up an absent
    // key undefined.
    return fields_[column];
}

void ContentRow::allowColumns(std::initializer_list<std::string_view> columns) const {
    for (const auto& field : fields_.items()) {
        require(std::ranges::find(columns, field.key()) != columns.end(), "unknown column \"{}\"", field.key());
    }
}

void ContentRow::checkNumber(const char* column) const {
    require(get<int>(column) == number_, "\"{}\" must be {}", column, number_);
}

void ContentRow::readRows(const char* column, std::string_view noun, const Reader& read) const {
    readList(at(column), noun, read);
}

void readTable(const std::filesystem::path& directory, const std::string& table, const ContentRow::Reader& read,
               std::optional<int> rowCount) {
    within(table, [&] {
        std::ifstream file(directory / table);
        require(file.is_open(), "cannot be opened in {}", directory.string());
        const nlohmann::json rows = nlohmann::json::parse(file);
        readList(rows, "row", read);
        // Counted after the rows are read, so a fault inside a row is reported ahead of a wrong
        // count.
        if (rowCount) {
            require(std::ssize(rows) == *rowCount, "has {} rows in place of {}", rows.size(), *rowCount);
        }
    });
}

}  // namespace model
