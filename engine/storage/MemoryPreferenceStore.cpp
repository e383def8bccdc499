/*
 * Keeps typed preferences in one sorted map of variants. Getters go through a typed lookup that
 * falls back to the caller's default, and setters go through one routine that inserts or
 * overwrites, so a key holds one value of one type at a time.
 */
#include "engine/storage/MemoryPreferenceStore.h"

namespace engine {

template <typename T>
const T* MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = values.find(key);
    // A key of another type also gives null: after SetInt, GetFloat on that key returns its
    // default although HasKey is true.
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void MemoryPreferenceStore::Put(std::string_view key, Value value) {
    // Searching with the view first avoids building a string key when the entry already exists.
    auto it = values.find(key);
    if (it == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    // Copies the text, so the caller's buffer need not outlive the call.
    Put(key, std::string(value));
}

bool MemoryPreferenceStore::HasKey(std::string_view key) {
    return values.find(key) != values.end();
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    if (it != values.end()) values.erase(it);
}

void MemoryPreferenceStore::DeleteAll() {
    values.clear();
}

PreferenceStore::ValueType MemoryPreferenceStore::TypeOf(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return ValueType::None;
    // The shift skips None: int has index 0 and becomes 1, float 2 and string 3.
    return static_cast<ValueType>(it->second.index() + 1);
}

std::vector<std::string> MemoryPreferenceStore::Keys() {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& entry : values) keys.push_back(entry.first);
    return keys;
}

}  // namespace engine
