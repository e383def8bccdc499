/*
 * Collects unsaved writes in a map where the last write for a key wins, and a flag records that
 * earlier stored values are gone.
 */
#include "engine/storage/PendingWrites.h"

#include <algorithm>

namespace engine {

void PendingWrites::Set(std::string_view key, Value value) {
    values.insert_or_assign(std::string(key), std::move(value));
}

void PendingWrites::DeleteAll() {
    values.clear();
    clearsAll = true;
}

void PendingWrites::Clear() {
    values.clear();
    clearsAll = false;
}

const PendingWrites::Value* PendingWrites::Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

std::vector<std::string> PendingWrites::Apply(std::vector<std::string> stored) const {
    if (clearsAll) stored.clear();
    // Drops every key with a waiting write, so survivors are added back once: stored a, b with a
    // deleted, b and c set gives b, c.
    std::erase_if(stored, [this](const std::string& key) { return values.count(key) > 0; });
    for (const auto& [key, value] : values) {
        if (!std::holds_alternative<std::monostate>(value)) stored.push_back(key);
    }
    std::sort(stored.begin(), stored.end());
    return stored;
}

}  // namespace engine
