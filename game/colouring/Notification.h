#pragma once
// A list of parameterless handlers raised together (the colouring screen's mode and touch
// notifications). Handlers are added when their component is enabled and removed when it is disabled.

#include <functional>
#include <utility>
#include <vector>

namespace game::colouring {

class Notification {
  public:
    int Add(std::function<void()> handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    void Remove(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    // Handlers may add or remove handlers while it runs; the ones present when it began are called.
    void Raise() const {
        const auto copy = handlers_;
        for (const auto& [id, handler] : copy) handler();
    }
    size_t size() const { return handlers_.size(); }

  private:
    std::vector<std::pair<int, std::function<void()>>> handlers_;
    int lastId_ = 0;
};

// Subscriptions a component holds while enabled; dropping them removes its handlers.
class Subscriptions {
  public:
    void Add(Notification& n, std::function<void()> handler) {
        held_.emplace_back(&n, n.Add(std::move(handler)));
    }
    void Clear() {
        for (auto& [n, id] : held_) n->Remove(id);
        held_.clear();
    }
    ~Subscriptions() { Clear(); }

  private:
    std::vector<std::pair<Notification*, int>> held_;
};

}  // namespace game::colouring
