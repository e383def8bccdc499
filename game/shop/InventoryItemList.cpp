/*
 * Reads the furniture document and finds variants by room and slot. A variant's number is not
 * stored: Variant and VariantIndex count the matching rows in catalogue order, so inserting,
 * removing or reordering rows of a slot can shift the numbers that saved choices rely on. Read
 * checks single fields through CatalogueRow, then compares each row that has a valid room and slot
 * with the earlier ones of that slot.
 */
#include "game/shop/InventoryItemList.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include "game/progression/XpLevel.h"
#include "game/shop/CatalogueFile.h"
#include "game/shop/CatalogueRow.h"
#include "game/shop/FurnitureSlots.h"

namespace game {

namespace {

bool InSlot(const InventoryItem& row, std::string_view sceneName, std::string_view objectParentName) {
    return row.sceneName == sceneName && row.objectParentName == objectParentName;
}

}  // namespace

std::vector<InventoryItem> InventoryItemList::RowsOfScene(std::string_view sceneName) const {
    std::vector<InventoryItem> rows;
    std::copy_if(itemList.begin(), itemList.end(), std::back_inserter(rows),
                 [sceneName](const InventoryItem& row) { return row.sceneName == sceneName; });
    return rows;
}

std::vector<InventoryItem> InventoryItemList::Variants(std::string_view sceneName,
                                                       std::string_view objectParentName) const {
    std::vector<InventoryItem> rows;
    std::copy_if(itemList.begin(), itemList.end(), std::back_inserter(rows),
                 [&](const InventoryItem& row) { return InSlot(row, sceneName, objectParentName); });
    return rows;
}

const InventoryItem* InventoryItemList::Variant(std::string_view sceneName, std::string_view objectParentName,
                                                int index) const {
    if (index < 0) return nullptr;
    // index counts down on matching rows only: if a slot's variants are rows 4, 9 and 12, index 2
    // drops to 1 at row 4 and to 0 at row 9, and row 12 is returned.
    for (const InventoryItem& row : itemList)
        if (InSlot(row, sceneName, objectParentName) && index-- == 0) return &row;
    return nullptr;
}

// Matches by room, slot and name only, so a row with another price or level is still found. It
// undoes Variant as long as names are unique within the slot, which Read checks.
int InventoryItemList::VariantIndex(const InventoryItem& row) const {
    int index = 0;
    for (const InventoryItem& variant : itemList) {
        if (!InSlot(variant, row.sceneName, row.objectParentName)) continue;
        if (variant.itemName == row.itemName) return index;
        ++index;
    }
    return -1;
}

InventoryItemList InventoryItemList::Read(const nlohmann::json& document, std::vector<std::string>& errors) {
    CatalogueFile file(std::string(DATA_PATH) + ".json", errors);
    InventoryItemList list;
    const nlohmann::json::array_t* rows = file.Rows(document);
    if (!rows) return list;

    // For each room and slot, the rows of its variants so far.
    std::map<std::pair<std::string, std::string>, std::vector<size_t>> slots;
    for (size_t index = 0; index < rows->size(); ++index) {
        CatalogueRow row(file, index, (*rows)[index], "itemName");
        InventoryItem item;
        item.itemName = row.name();
        item.requiredLevelToUnlock = row.Int("requiredLevelToUnlock", 0, 0, XpLevel::MAX_LEVEL);
        item.price = row.Int("price", 0);
        item.sceneName = row.Text("sceneName");
        item.objectParentName = row.Text("objectParentName");
        row.RejectUnreadFields();

        row.RequirePathPart("itemName", item.itemName);
        const bool inRoom = FurnitureSlots::IsRoomScene(item.sceneName);
        const bool inSlot = FurnitureSlots::IsSlot(item.objectParentName);
        if (!inRoom && !item.sceneName.empty())
            row.Error("sceneName \"" + item.sceneName + "\" is not a room scene");
        if (!inSlot && !item.objectParentName.empty())
            row.Error("objectParentName \"" + item.objectParentName + "\" is not one of \"" +
                      FurnitureSlots::SlotName(1) + "\" to \"" +
                      FurnitureSlots::SlotName(FurnitureSlots::SLOT_COUNT) + "\"");
        // Without a valid room and slot there is no group to compare with. The row is still
        // stored, so that positions in itemList stay equal to row numbers in the document.
        if (!inRoom || !inSlot) {
            list.itemList.push_back(std::move(item));
            continue;
        }

        std::vector<size_t>& variants = slots[{item.sceneName, item.objectParentName}];
        // other is a document row number used as an index into itemList, which works because each
        // earlier row was stored exactly once.
        for (size_t other : variants)
            if (list.itemList[other].itemName == item.itemName)
                row.Error("itemName repeats row " + std::to_string(other) + " of the same slot");
        // Only the first row of a slot is tested. A price or level that failed its own check reads
        // as 0 and adds no second complaint here.
        if (variants.empty() && (item.price != 0 || item.requiredLevelToUnlock != 0))
            row.Error("the first variant of " + item.sceneName + " " + item.objectParentName +
                      " must be free from level 0: a new game shows it");
        variants.push_back(index);
        list.itemList.push_back(std::move(item));
    }
    return list;
}

}  // namespace game
