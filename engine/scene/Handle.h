#pragma once
// A reference to a game object or component that reads as absent once the target has been destroyed.

#include <memory>

namespace engine {

// Base of everything that can be destroyed; hands out lifetime tokens to handles.
class Object {
  public:
    Object() : life_(std::make_shared<char>(0)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<void> LifeToken() const { return life_; }
    // True once Destroy was requested; the object still exists until the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }
    void MarkDestroyRequested() { destroyRequested_ = true; }

  private:
    std::shared_ptr<char> life_;
    bool destroyRequested_ = false;
};

template <class T>
class Handle {
  public:
    Handle() = default;
    Handle(T* target)
        : target_(target), life_(target ? target->LifeToken() : std::weak_ptr<void>{}) {}  // NOLINT

    T* get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

  private:
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
