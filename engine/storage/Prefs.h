#pragma once
// Static access to the game's preference store, so every component reads and writes saved state the same way.
#include <string>
#include <string_view>

#include "engine/storage/PreferenceStore.h"

namespace engine {

class Prefs {
  public:
    // The store is not owned; nullptr switches back to the in-memory fallback.
    static void SetStore(PreferenceStore* store);
    // The store in use; without one, an in-memory fallback (an error is logged once).
    static PreferenceStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return Store().GetString(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Makes every write so far fully durable (wallet rewards, application pause).
    static void Save() { Store().Flush(); }
};

}  // namespace engine
