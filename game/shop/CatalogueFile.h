#pragma once
// One catalogue file being read: finds its rows and words every complaint with the file's name and,
// for a row, its number (from 0, like the saved indices) and name:
// `InventoryFoodList.json: row 7 ("Apple"): price -3 is negative`.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

class CatalogueFile {
  public:
    static constexpr const char* ROWS_FIELD = "itemList";

    CatalogueFile(std::string fileName, std::vector<std::string>& errors);

    // The document's rows; none (with a complaint) unless it is an object holding the list "itemList".
    const nlohmann::json::array_t* Rows(const nlohmann::json& document);

    // Names as messages show a choice: "\"BabyFood\", \"Dishes\"".
    template <class Names>
    static std::string QuotedList(const Names& names) {
        std::string list;
        for (std::string_view name : names)
            list.append(list.empty() ? "\"" : ", \"").append(name).append("\"");
        return list;
    }

    void Error(std::string_view problem);
    void RowError(size_t row, std::string_view name, std::string_view problem);
    // True once anything about this file was complained about.
    bool failed() const { return errors_.size() > firstError_; }

  private:
    std::string fileName_;
    std::vector<std::string>& errors_;
    size_t firstError_;
};

}  // namespace game
