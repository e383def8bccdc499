#include "engine/storage/Prefs.h"

#include <atomic>

#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferenceStore.h"

namespace engine {
namespace {
std::atomic<PreferenceStore*> current{nullptr};
// Cleared by every SetStore, so each stretch without a store is reported once.
std::atomic<bool> missingReported{false};

PreferenceStore& Fallback() {
    static MemoryPreferenceStore fallback;
    return fallback;
}
}  // namespace

void Prefs::SetStore(PreferenceStore* store) {
    current.store(store);
    missingReported.store(false);
}

PreferenceStore& Prefs::Store() {
    if (PreferenceStore* store = current.load()) return *store;
    if (!missingReported.exchange(true)) {
        Log::Error("Prefs: no preference store set; saved state is kept in memory only and will be lost");
    }
    return Fallback();
}

}  // namespace engine
