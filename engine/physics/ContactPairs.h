#pragma once
// Pairs of colliders touching or overlapping, step after step: which began, which go on, which ended.
// Pairs are keyed by the colliders' ids (smaller first), so iteration and events are deterministic.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

template <class C, class Data>
class ContactPairs {
  public:
    struct Event {
        ContactPhase phase;
        Handle<C> a;  // the collider with the smaller id
        Handle<C> b;
        Data data;
    };

    // Starts the report of a step.
    void Begin() {
        for (auto& [key, entry] : pairs_) entry.seen = false;
    }
    // A pair found in this step, with idA < idB; a pair reported twice in a step counts once.
    void Report(uint64_t idA, C& a, uint64_t idB, C& b, const Data& data, std::vector<Event>& out) {
        auto [it, added] = pairs_.try_emplace({idA, idB}, Entry{Handle<C>(&a), Handle<C>(&b), data, false});
        Entry& entry = it->second;
        if (entry.seen) return;
        entry.seen = true;
        entry.data = data;
        out.push_back({added ? ContactPhase::Enter : ContactPhase::Stay, entry.a, entry.b, data});
    }
    // Pairs not reported since Begin have ended.
    void End(std::vector<Event>& out) {
        for (auto it = pairs_.begin(); it != pairs_.end();) {
            if (it->second.seen) {
                ++it;
                continue;
            }
            out.push_back({ContactPhase::Exit, it->second.a, it->second.b, it->second.data});
            it = pairs_.erase(it);
        }
    }
    // Ends every pair of a collider that left the world.
    void Remove(uint64_t id, std::vector<Event>& out) {
        for (auto it = pairs_.begin(); it != pairs_.end();) {
            if (it->first.first != id && it->first.second != id) {
                ++it;
                continue;
            }
            out.push_back({ContactPhase::Exit, it->second.a, it->second.b, it->second.data});
            it = pairs_.erase(it);
        }
    }
    bool Contains(uint64_t idA, uint64_t idB) const {
        return pairs_.count(idA < idB ? std::pair{idA, idB} : std::pair{idB, idA}) > 0;
    }

  private:
    struct Entry {
        Handle<C> a;
        Handle<C> b;
        Data data;
        bool seen = false;
    };
    std::map<std::pair<uint64_t, uint64_t>, Entry> pairs_;
};

}  // namespace engine
