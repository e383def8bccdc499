#pragma once
// Writes a store could not save yet, kept so they read back at once and can be saved later in one go.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/PreferenceStore.h"

namespace engine {

class PendingWrites {
  public:
    // Alternative order matches PreferenceStore::ValueType: a deleted key, then int, float, string.
    using Value = std::variant<std::monostate, int, float, std::string>;

    void Set(std::string_view key, Value value);  // monostate: the key is deleted
    void DeleteAll();                             // forgets every earlier write too
    void Clear();                                 // after they were all saved

    bool Empty() const { return !clearsAll && values.empty(); }
    std::size_t Size() const { return values.size(); }
    // Whatever the store held before counts as gone.
    bool ClearsAll() const { return clearsAll; }
    // The waiting write for the key, or nothing when the store's own value stands.
    const Value* Find(std::string_view key) const;
    const std::map<std::string, Value, std::less<>>& Entries() const { return values; }

    static PreferenceStore::ValueType TypeOf(const Value& value) {
        return static_cast<PreferenceStore::ValueType>(value.index());
    }
    // The keys a store holding `stored` would list once these writes are applied, sorted.
    std::vector<std::string> Apply(std::vector<std::string> stored) const;

  private:
    std::map<std::string, Value, std::less<>> values;
    bool clearsAll = false;
};

}  // namespace engine
