#pragma once
// Touches, mouse and keys as components read them during a frame.
//
// Screen coordinates are pixels with the origin at the bottom-left corner, y pointing up. The mouse
// acts as finger 0; touches also drive the mouse state, so code reading either sees the same finger.

#include <array>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    Vector2 startPosition;
    bool beganOverUI = false;  // the touch began over an interface element
};

enum class Key {
    Unknown,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    F11,
    Count
};
const char* KeyName(Key key);
Key KeyFromName(std::string_view name);

struct ScreenInfo {
    int width = 540;
    int height = 960;
    float dpi = 160.0f;
};

class Input {
  public:
    // --- what components read ---
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }
    Vector2 mousePosition() const { return mousePosition_; }
    bool GetKey(Key key) const { return held_[Index(key)]; }
    bool GetKeyDown(Key key) const { return down_[Index(key)]; }
    bool GetKeyUp(Key key) const { return up_[Index(key)]; }
    // The device's back key (Escape on desktop).
    bool BackPressed() const { return GetKeyDown(Key::Escape); }
    // Did the touch with this finger begin over an interface element?
    bool IsPointerOverUI(int fingerId) const;
    bool anyTouchBegan() const;

    // --- fed by the platform and the automation runner, between frames ---
    void QueueTouch(int fingerId, TouchPhase phase, Vector2 position);
    void QueueKey(Key key, bool down);
    // Turns the queued events into this frame's state; at most one phase change per finger per frame.
    void BeginFrame();
    // The interface system answers "is there an interface element under this point".
    void SetUIHitTest(std::function<bool(Vector2)> test) { uiHitTest_ = std::move(test); }
    bool HasActiveTouch(int fingerId) const;
    void Clear();

  private:
    struct PendingTouch {
        int fingerId;
        TouchPhase phase;
        Vector2 position;
    };
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    std::vector<Touch> touches_;
    std::vector<PendingTouch> pendingTouches_;
    std::vector<PendingTouch> laterTouches_;
    std::vector<int> deferredFingers_;
    std::deque<std::pair<Key, bool>> pendingKeys_;
    static constexpr size_t KEY_COUNT = static_cast<size_t>(Key::Count);
    std::array<bool, KEY_COUNT> held_{}, down_{}, up_{};
    bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
    Vector2 mousePosition_;
    std::function<bool(Vector2)> uiHitTest_;
};

}  // namespace engine
