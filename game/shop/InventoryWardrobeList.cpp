/*
 * Reads the wardrobe document and finds items by group. An item's index is its place among the
 * rows of its group in catalogue order, so Item and IndexInGroup count matching rows and no number
 * is stored. Read works in two passes: first over the rows, checking fields, repeats and the rules
 * for a group's first item, then over the groups, since a missing group or item shows only once
 * every row is stored.
 */
#include "game/shop/InventoryWardrobeList.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include "game/progression/XpLevel.h"
#include "game/shop/CatalogueFile.h"
#include "game/shop/CatalogueRow.h"
#include "game/shop/WardrobeGroups.h"

namespace game {

namespace {

using G = WardrobeGroups;

// The name row 0 of a group must have, or null when any name will do.
const char* RequiredFirstName(std::string_view group) {
    if (group == Constants::HATS || group == Constants::COSTUMES) return G::NONE;
    if (group == Constants::HAIR) return G::DEFAULT_HAIR;
    return nullptr;
}

// The names a group must list somewhere.
std::vector<const char*> RequiredNames(std::string_view group) {
    // NONE may stand at any position in these two groups, while hats and costumes need it at row
    // 0.
    if (group == Constants::GLASSES || group == Constants::FOOTWEAR) return {G::NONE};
    if (group == Constants::COSTUMES) return {G::COSTUMES.begin(), G::COSTUMES.end()};
    return {};
}

}  // namespace

std::vector<InventoryWardrobe> InventoryWardrobeList::Group(std::string_view wardrobeType) const {
    std::vector<InventoryWardrobe> rows;
    std::copy_if(itemList.begin(), itemList.end(), std::back_inserter(rows),
                 [wardrobeType](const InventoryWardrobe& row) { return row.wardrobeType == wardrobeType; });
    return rows;
}

const InventoryWardrobe* InventoryWardrobeList::Item(std::string_view wardrobeType, int index) const {
    if (index < 0) return nullptr;
    // index drops by one at each row of the group: if the group's rows are 0, 3 and 7, index 1
    // passes row 0 and returns row 3.
    for (const InventoryWardrobe& row : itemList)
        if (row.wardrobeType == wardrobeType && index-- == 0) return &row;
    return nullptr;
}

int InventoryWardrobeList::IndexInGroup(std::string_view wardrobeType, std::string_view itemName) const {
    int index = 0;
    for (const InventoryWardrobe& row : itemList) {
        if (row.wardrobeType != wardrobeType) continue;
        if (row.itemName == itemName) return index;
        ++index;
    }
    return -1;
}

InventoryWardrobeList InventoryWardrobeList::Read(const nlohmann::json& document,
                                                  std::vector<std::string>& errors) {
    CatalogueFile file(std::string(DATA_PATH) + ".json", errors);
    InventoryWardrobeList list;
    const nlohmann::json::array_t* rows = file.Rows(document);
    if (!rows) return list;

    std::map<std::string, std::vector<size_t>, std::less<>> groups;  // the rows of each group so far
    for (size_t index = 0; index < rows->size(); ++index) {
        CatalogueRow row(file, index, (*rows)[index], "itemName");
        InventoryWardrobe item;
        item.itemName = row.name();
        item.requiredLevelToUnlock = row.Int("requiredLevelToUnlock", 0, 0, XpLevel::MAX_LEVEL);
        item.price = row.Int("price", 0);
        item.wardrobeType = row.Text("wardrobeType");
        row.RejectUnreadFields();

        row.RequirePathPart("itemName", item.itemName);
        // Refers into item, so it must not be used once item has been moved into the list.
        const std::string& group = item.wardrobeType;
        if (!G::IsGroup(group)) {
            if (!group.empty())
                row.Error("wardrobeType \"" + group + "\" is not one of " +
                          CatalogueFile::QuotedList(G::ALL));
            // Stored despite the error, because groups holds row numbers that serve as indices
            // into itemList.
            list.itemList.push_back(std::move(item));
            continue;
        }

        std::vector<size_t>& members = groups[group];
        for (size_t other : members)
            if (list.itemList[other].itemName == item.itemName)
                row.Error("itemName repeats row " + std::to_string(other) + " of group \"" + group + "\"");
        if (members.empty()) {
            if (item.price != 0 || item.requiredLevelToUnlock != 0)
                row.Error("the first item of group \"" + group +
                          "\" must be free from level 0: a new game wears it");
            const char* first = RequiredFirstName(group);
            if (first && item.itemName != first)
                row.Error("the first item of group \"" + group + "\" must be named \"" + first + "\"");
        } else if (group == Constants::COSTUMES && !G::IsCostume(item.itemName)) {
            // The first costume is held to RequiredFirstName instead, so a wrong name there gives
            // its row one complaint, not two.
            row.Error("costume \"" + item.itemName + "\" is not one of " +
                      CatalogueFile::QuotedList(G::COSTUMES));
        }
        members.push_back(index);
        list.itemList.push_back(std::move(item));
    }

    for (const char* group : G::ALL) {
        if (groups.find(group) == groups.end()) {
            // A group without items gets this one message, not another for each name it requires.
            file.Error(std::string("group \"") + group + "\" has no items");
            continue;
        }
        // Rows with errors count as well, since itemList holds them all. A misspelt costume after
        // the first can be reported twice: on its row as unknown, and here as the missing name.
        for (const char* name : RequiredNames(group))
            if (list.IndexInGroup(group, name) == -1)
                file.Error(std::string("group \"") + group + "\" has no item named \"" + name + "\"");
    }
    return list;
}

}  // namespace game
