/*
 * Turns queued touch and key events into one steady snapshot per frame. The Queue methods only
 * store events; BeginFrame ages the previous state, applies touches, then keys, and last derives
 * the mouse from the first touch. Events that would hide an earlier change stay queued, so a quick
 * tap shows its start and its end in separate frames.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {
constexpr const char* KEY_NAMES[] = {
    "Unknown", "Escape", "Space", "Return", "Backspace", "Tab", "Left", "Right", "Up", "Down", "A",  "B",
    "C",       "D",      "E",     "F",      "G",         "H",   "I",    "J",     "K",  "L",    "M",  "N",
    "O",       "P",      "Q",     "R",      "S",         "T",   "U",    "V",     "W",  "X",    "Y",  "Z",
    "0",       "1",      "2",     "3",      "4",         "5",   "6",    "7",     "8",  "9",    "F11"};
// The table is indexed by the enum value, so its order must match Key as well; this checks only
// the length.
static_assert(std::size(KEY_NAMES) == static_cast<size_t>(Key::Count));
}  // namespace

const char* KeyName(Key key) {
    return KEY_NAMES[static_cast<size_t>(key)];
}

// Exact, case-sensitive match; "Back" is a second name for Escape.
Key KeyFromName(std::string_view name) {
    for (size_t i = 0; i < std::size(KEY_NAMES); ++i)
        if (name == KEY_NAMES[i]) return static_cast<Key>(i);
    if (name == "Back") return Key::Escape;
    return Key::Unknown;
}

// Answers from what was recorded when the touch began, so dragging onto or off an element changes
// nothing.
bool Input::IsPointerOverUI(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return t.beganOverUI;
    return false;
}

bool Input::anyTouchBegan() const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

// Ended and cancelled touches stay listed until the next BeginFrame, so being in the list is not
// enough.
bool Input::HasActiveTouch(int fingerId) const {
    return std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) {
        return t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
}

void Input::QueueTouch(int fingerId, TouchPhase phase, Vector2 position) {
    pendingTouches_.push_back({fingerId, phase, position});
}

void Input::QueueKey(Key key, bool down) {
    pendingKeys_.emplace_back(key, down);
}

void Input::BeginFrame() {
    // Finished touches leave; the rest stand still unless an event moves them.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    mouseDown_ = mouseUp_ = false;
    down_.fill(false);
    up_.fill(false);

    // One begin or end per finger per frame: a finger's later events wait for the next frame, in order.
    // Scratch lists kept between frames so a quiet frame allocates nothing.
    std::vector<int>& deferred = deferredFingers_;
    std::vector<PendingTouch>& later = laterTouches_;
    deferred.clear();
    later.clear();
    for (const PendingTouch& p : pendingTouches_) {
        // Once a finger has begun or ended, its remaining events all wait, which keeps their
        // order. Began, Moved and Ended queued together give Began in this frame, then Ended with
        // the move's delta in the next.
        if (std::find(deferred.begin(), deferred.end(), p.fingerId) != deferred.end()) {
            later.push_back(p);
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == p.fingerId; });
        if (p.phase == TouchPhase::Began) {
            if (it != touches_.end()) continue;  // already down
            Touch t;
            t.fingerId = p.fingerId;
            t.position = t.startPosition = p.position;
            t.phase = TouchPhase::Began;
            // Tested once, at the start position; without an installed test the answer is false.
            t.beganOverUI = uiHitTest_ && uiHitTest_(p.position);
            touches_.push_back(t);
            deferred.push_back(p.fingerId);
        } else if (it != touches_.end()) {
            // Deltas add up over the frame: moves from x = 10 to 12 to 15 leave 5. Events for a
            // finger that is not down are dropped.
            it->deltaPosition += p.position - it->position;
            it->position = p.position;
            if (p.phase == TouchPhase::Moved || p.phase == TouchPhase::Stationary) {
                it->phase = TouchPhase::Moved;
            } else {
                it->phase = p.phase;
                deferred.push_back(p.fingerId);
            }
        }
    }
    // The postponed events become the next frame's queue, and both vectors keep their capacity.
    pendingTouches_.swap(later);

    while (!pendingKeys_.empty()) {
        auto [key, down] = pendingKeys_.front();
        size_t i = Index(key);
        // Stops the whole queue, not just this key, so changes of different keys stay in order.
        // Press and release of Space queued together give down now and up next frame.
        if (down_[i] || up_[i]) break;  // one change per key per frame
        pendingKeys_.pop_front();
        // Only a real change counts, so a repeated press of a held key sets no new down flag.
        if (down && !held_[i]) down_[i] = true;
        if (!down && held_[i]) up_[i] = true;
        held_[i] = down;
    }

    // The first finger drives the mouse state.
    if (!touches_.empty()) {
        // Touches stay in the order they began; when the front one is erased, the next finger
        // takes over the mouse.
        const Touch& t = touches_.front();
        mousePosition_ = t.position;
        mouseDown_ = t.phase == TouchPhase::Began;
        mouseUp_ = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        mouseHeld_ = !mouseUp_;
    } else {
        mouseHeld_ = false;
    }
}

// Drops held keys and touches without reporting an up or end; the mouse position and the hit test
// stay.
void Input::Clear() {
    touches_.clear();
    pendingTouches_.clear();
    pendingKeys_.clear();
    held_.fill(false);
    down_.fill(false);
    up_.fill(false);
    mouseHeld_ = mouseDown_ = mouseUp_ = false;
}

}  // namespace engine
