#pragma once
// Typed key-value store that holds all of the game's saved progress.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    // Reading an absent key, or a key that holds another type, yields the default.
    virtual int GetInt(std::string_view key, int defaultValue = 0) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) = 0;

    // Writing replaces whatever the key held, whatever its type.
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Flush() = 0;  // fully durable when it returns
    // True while changes cannot be saved (they are kept in memory meanwhile), so the player can be told.
    virtual bool SavingFails() { return false; }

    enum class ValueType { None, Int, Float, String };
    virtual ValueType TypeOf(std::string_view key) = 0;  // for the automation runner's checks
    virtual std::vector<std::string> Keys() = 0;         // all keys, sorted (debugging/automation)
};

}  // namespace engine
