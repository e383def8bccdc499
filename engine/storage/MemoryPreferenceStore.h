#pragma once
// Preference store kept in memory only: tests, the headless harness and the fallback when no file works.
#include <map>
#include <string>
#include <variant>

#include "engine/storage/PreferenceStore.h"

namespace engine {

class MemoryPreferenceStore : public PreferenceStore {
  public:
    int GetInt(std::string_view key, int defaultValue = 0) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override {}
    ValueType TypeOf(std::string_view key) override;
    std::vector<std::string> Keys() override;

  private:
    // Alternative order matches ValueType after None.
    using Value = std::variant<int, float, std::string>;
    template <typename T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values;
};

}  // namespace engine
