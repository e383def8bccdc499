#pragma once
// The fields of one catalogue row, read with their types and ranges checked; every complaint names the
// row. A missing optional field takes its default; a field nobody reads is complained about, so a
// misspelt name does not pass silently as a default.

#include <climits>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/shop/CatalogueFile.h"

namespace game {

class CatalogueRow {
  public:
    // Reads the row's name from nameField (required, non-empty text) for its messages.
    CatalogueRow(CatalogueFile& file, size_t index, const nlohmann::json& row, const char* nameField);

    size_t index() const { return index_; }
    const std::string& name() const { return name_; }
    bool failed() const { return failed_; }

    // A whole number from lo to hi; fallback when absent.
    int Int(const char* field, int fallback, int lo = 0, int hi = INT_MAX);
    // Required text.
    std::string Text(const char* field);
    // Text, or fallback when absent.
    std::string Text(const char* field, std::string fallback);
    // Complains unless value can stand as one part of a resource path ("Clothes/Hats/<value>").
    void RequirePathPart(const char* field, const std::string& value);
    // Complains about every field that was not read.
    void RejectUnreadFields();

    void Error(std::string_view problem);

  private:
    const nlohmann::json* Field(const char* field);

    CatalogueFile& file_;
    size_t index_;
    const nlohmann::json& row_;
    std::string name_;
    std::set<std::string, std::less<>> read_;
    bool failed_ = false;
};

}  // namespace game
