/*
 * Reads fields by name out of one JSON row, giving a fallback for a missing or malformed value and
 * a complaint where a rule is broken, so reading goes on and one row can report several problems.
 * Every lookup notes the field name in read_, and RejectUnreadFields compares the row with that
 * set, so it must come after the last read. The row and the file are held by reference and must
 * outlive the reader.
 */
#include "game/shop/CatalogueRow.h"

#include <cstdint>

#include "engine/assets/AssetPaths.h"

namespace game {

CatalogueRow::CatalogueRow(CatalogueFile& file, size_t index, const nlohmann::json& row,
                           const char* nameField)
    : file_(file), index_(index), row_(row) {
    if (!row_.is_object()) {
        Error("must be an object");
        return;
    }
    // name_ is still empty while Text runs, so a bad name is reported by row number alone.
    name_ = Text(nameField);
    if (!failed_ && name_.empty()) Error(std::string(nameField) + " is empty");
}

const nlohmann::json* CatalogueRow::Field(const char* field) {
    read_.insert(field);
    if (!row_.is_object()) return nullptr;
    auto it = row_.find(field);
    return it == row_.end() ? nullptr : &*it;
}

int CatalogueRow::Int(const char* field, int fallback, int lo, int hi) {
    const nlohmann::json* value = Field(field);
    if (!value) return fallback;
    if (!value->is_number_integer()) {
        Error(std::string(field) + " must be a whole number");
        return fallback;
    }
    // Unsigned values beyond the signed range read as the largest signed one, which fails the range.
    const int64_t number =
        value->is_number_unsigned() && value->get<uint64_t>() > INT64_MAX ? INT64_MAX : value->get<int64_t>();
    // With lo 0 and hi 100, -3 is called negative and 150 is outside 0 to 100; both give the
    // fallback, not the nearest bound.
    if (number < lo || number > hi) {
        const std::string shown = std::string(field) + " " + value->dump();
        if (lo == 0 && number < 0)
            Error(shown + " is negative");
        else
            Error(shown + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
        return fallback;
    }
    return static_cast<int>(number);
}

std::string CatalogueRow::Text(const char* field) {
    const nlohmann::json* value = Field(field);
    if (!value) {
        // A row that is no object already has its complaint from the constructor.
        if (row_.is_object()) Error(std::string(field) + " is missing");
        return {};
    }
    if (!value->is_string()) {
        Error(std::string(field) + " must be text");
        return {};
    }
    return value->get<std::string>();
}

std::string CatalogueRow::Text(const char* field, std::string fallback) {
    // Only absence gives the fallback; a field set to null is present and fails as not being text.
    if (row_.is_object() && !row_.contains(field)) {
        read_.insert(field);
        return fallback;
    }
    return Text(field);
}

void CatalogueRow::RequirePathPart(const char* field, const std::string& value) {
    if (value.empty()) return;  // already complained about
    if (value.find('/') != std::string::npos || !engine::AssetPaths::IsSafe(value))
        Error(std::string(field) + " \"" + value + "\" cannot be part of a resource path");
}

void CatalogueRow::RejectUnreadFields() {
    if (!row_.is_object()) return;
    for (const auto& [key, value] : row_.items())
        if (!read_.contains(key)) Error("unknown field \"" + key + "\"");
}

void CatalogueRow::Error(std::string_view problem) {
    failed_ = true;
    file_.RowError(index_, name_, problem);
}

}  // namespace game
