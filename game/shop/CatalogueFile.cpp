/*
 * Finds the row list of a catalogue document and words complaints about it, appending each to an
 * error list that the caller owns and may share between catalogues. That list must outlive the
 * object.
 */
#include "game/shop/CatalogueFile.h"

#include <utility>

namespace game {

// firstError_ marks where this file's complaints start: if errors already holds 2, failed() turns
// true at the third.
CatalogueFile::CatalogueFile(std::string fileName, std::vector<std::string>& errors)
    : fileName_(std::move(fileName)), errors_(errors), firstError_(errors.size()) {}

const nlohmann::json::array_t* CatalogueFile::Rows(const nlohmann::json& document) {
    if (document.is_object()) {
        auto rows = document.find(ROWS_FIELD);
        if (rows != document.end() && rows->is_array())
            return rows->get_ptr<const nlohmann::json::array_t*>();
    }
    Error(std::string("must be an object with the list \"") + ROWS_FIELD + "\"");
    return nullptr;
}

void CatalogueFile::Error(std::string_view problem) {
    errors_.push_back(fileName_ + ": " + std::string(problem));
}

void CatalogueFile::RowError(size_t row, std::string_view name, std::string_view problem) {
    std::string message = fileName_ + ": row " + std::to_string(row);
    if (!name.empty()) message += " (\"" + std::string(name) + "\")";
    errors_.push_back(message + ": " + std::string(problem));
}

}  // namespace game
