/*
 * Lays out, draws and hit-tests the canvases registered with it, and turns touches into pointer
 * events for the widgets. Canvases that sort on their own become layers; drawing walks them from
 * back to front and raycasting from front to back, both through Walk, so what is seen and what is
 * touched follow the same rules. AfterInput settles the layout, handles each touch and then drops
 * pointers whose finger is gone. State for a finger lives in pointers_ from its first contact
 * until its release, and objects are held there through handles because handlers may destroy them.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// The enabled components of one object implementing a handler interface (collected first, so a handler
// may add components while the event is delivered).
template <class H>
std::vector<H*> HandlersOn(GameObject& object) {
    std::vector<H*> out;
    for (Component* c : object.GetComponents<Component>())
        if (c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<H*>(c)) out.push_back(h);
    return out;
}

// The nearest object at or above start with an enabled handler of this kind.
template <class H>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<H>(t->gameObject()).empty()) return &t->gameObject();
    return nullptr;
}

// Calls the handlers of this one object only, without climbing to its parents; the result tells
// whether there were any.
template <class H, class F>
bool Execute(GameObject* object, F&& call) {
    if (!object) return false;
    auto handlers = HandlersOn<H>(*object);
    for (H* h : handlers) call(*h);
    return !handlers.empty();
}

// Sends to the nearest handler at or above start; returns the object that handled it.
template <class H, class F>
GameObject* ExecuteUpwards(GameObject* start, F&& call) {
    GameObject* target = FindHandler<H>(start);
    Execute<H>(target, call);
    return target;
}

// Rectangles that do not overlap give a zero width or height instead of a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Nested groups multiply: 0.5 inside 0.5 gives 0.25. Blocking can only be switched off on the way
// down, so a child group cannot turn it back on.
void ApplyGroups(const GameObject& object, float& alpha, bool& blocks) {
    for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        alpha *= g->alpha;
        if (!g->blocksRaycasts) blocks = false;
    }
}
}  // namespace

// What an object inherits from those above it. Walk copies it at each level, so a change reaches
// the children but not the siblings. clip has a meaning only while clipped is set.
struct UISystem::Visit {
    Affine2D m;
    float alpha = 1.0f;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
    float scale = 1.0f;
};

UISystem::UISystem(Engine& engine) : EngineSystem(engine) {
    engine.input().SetUIHitTest([this](Vector2 p) { return Raycast(p) != nullptr; });
}

UISystem::~UISystem() {
    // The hit test captures this, so it must not outlive the system.
    engine().input().SetUIHitTest(nullptr);
    for (Canvas* c : canvases_) c->system_ = nullptr;
}

void UISystem::RegisterCanvas(Canvas& canvas) {
    // Registering again keeps the old index, and with it the canvas's place among equals.
    if (canvas.system_ == this) return;
    canvas.system_ = this;
    canvas.registrationIndex_ = nextIndex_++;
    canvases_.push_back(&canvas);
}

void UISystem::UnregisterCanvas(Canvas& canvas) {
    if (canvas.system_ != this) return;
    canvas.system_ = nullptr;
    std::erase(canvases_, &canvas);
}

// 10 up to 160 dpi, then growing with density: 30 at 480 dpi, so the finger travels a similar
// physical distance.
float UISystem::dragThreshold() const {
    return 10.0f * std::max(1.0f, engine().screen().dpi / 160.0f);
}

void UISystem::CollectLayers() {
    layers_.clear();
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->sortsOnItsOwn())
            layers_.push_back({c, c->sortingOrder, c->registrationIndex()});
    // Lowest order first, drawn at the back. std::sort does not keep the order of equal elements,
    // so ties are settled by registration: the later canvas ends up on top.
    std::sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
}

UISystem::Visit UISystem::LayerStart(Canvas& canvas) const {
    Visit v;
    v.scale = canvas.scaleFactor();
    if (canvas.isRootCanvas()) {
        v.m = canvas.RootToScreen();
        return v;
    }
    if (auto* rt = canvas.gameObject().GetComponent<RectTransform>()) v.m = rt->LocalToScreen();
    // Walk starts at the canvas itself, so the groups above a nested one have to be gathered here.
    // Its own groups are left out because Walk applies them.
    for (const Transform* t = canvas.transform().parent(); t; t = t->parent())
        ApplyGroups(t->gameObject(), v.alpha, v.blocks);
    return v;
}

// Visits a subtree in drawing order, parent before children, to draw it, to probe a point, or
// both. Each match overwrites hit, so the last one, drawn on top, wins.
void UISystem::Walk(GameObject& o, const Visit& parent, bool layerRoot, Canvas& layerCanvas,
                    RenderContext* draw, const Vector2* probe, GameObject*& hit) {
    if (!o.activeSelf()) return;
    // A nested canvas that is disabled hides its whole subtree; one that sorts on its own is
    // walked as a separate layer and would otherwise be handled twice.
    if (!layerRoot)
        if (auto* c = o.GetComponent<Canvas>(); c && (!c->enabled() || c->sortsOnItsOwn())) return;
    auto* rt = o.GetComponent<RectTransform>();
    Visit v = parent;
    // For a layer's root, LayerStart has already put the full matrix in place.
    if (!layerRoot) v.m = parent.m * (rt ? rt->LocalMatrix() : Affine2D::FromLocal(o.transform()));
    ApplyGroups(o, v.alpha, v.blocks);
    const Rect rect = rt ? rt->rect() : Rect{};
    if (auto* g = o.GetComponent<Graphic>(); g && g->enabled()) {
        if (draw && v.alpha > 0.0f) g->DrawGraphic(*draw, {v.m, rect, v.alpha, v.scale});
        if (probe && g->raycastTarget && v.blocks && (!v.clipped || v.clip.Contains(*probe)) &&
            g->HitTest(v.m.Inverse().Apply(*probe), rect))
            hit = &o;
    }
    bool pushed = false;
    if (auto* mask = o.GetComponent<RectMask>(); mask && mask->enabled() && rt) {
        // Set after the object's own graphic was handled, so the mask limits its children, not
        // itself. The clip is the upright box around the rectangle, even when that is rotated.
        const Rect screen = v.m.Bounds(rect);
        v.clip = v.clipped ? Intersect(v.clip, screen) : screen;
        v.clipped = true;
        if (draw) {
            draw->PushClipRect(screen);
            pushed = true;
        }
    }
    for (Transform* child : o.transform().children())
        Walk(child->gameObject(), v, false, layerCanvas, draw, probe, hit);
    if (pushed) draw->PopClipRect();
}

GameObject* UISystem::Raycast(Vector2 screen) {
    CollectLayers();
    // Front layer first, so the first hit is the topmost one.
    for (auto it = layers_.rbegin(); it != layers_.rend(); ++it) {
        GameObject* hit = nullptr;
        Canvas& canvas = *it->canvas;
        Walk(canvas.gameObject(), LayerStart(canvas), true, canvas, nullptr, &screen, hit);
        if (hit) return hit;
    }
    return nullptr;
}

GameObject* UISystem::ClickTargetAt(Vector2 screen) {
    return FindHandler<IPointerClickHandler>(Raycast(screen));
}

void UISystem::DrawScreen(RenderContext& context) {
    // Objects may have changed since the layout done after input, so it is settled again before
    // drawing.
    UpdateLayout();
    CollectLayers();
    GameObject* unused = nullptr;
    for (const Layer& layer : layers_) {
        Canvas& canvas = *layer.canvas;
        Walk(canvas.gameObject(), LayerStart(canvas), true, canvas, &context, nullptr, unused);
    }
}

// Parents are settled before their children: an object fits its own size, records whether its
// layout state changed, arranges its children, and only then are those visited.
void UISystem::LayoutTree(GameObject& o) {
    if (!o.activeSelf()) return;
    if (auto* fitter = o.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->Fit();
    if (auto* rt = o.GetComponent<RectTransform>(); rt && rt->UpdateLayoutState()) resized_.push_back(&o);
    if (auto* group = o.GetComponent<LayoutGroup>(); group && group->enabled()) group->Arrange();
    for (Transform* child : o.transform().children()) LayoutTree(child->gameObject());
}

void UISystem::UpdateLayout() {
    resized_.clear();
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) LayoutTree(c->gameObject());
    // Handlers may change the layout again; the next pass picks that up.
    std::vector<Handle<GameObject>> resized(resized_.begin(), resized_.end());
    // Handles, because a handler may destroy an object that is still waiting for its call.
    for (const Handle<GameObject>& h : resized)
        if (GameObject* o = h.get())
            for (auto* handler : HandlersOn<IRectSizeHandler>(*o)) handler->OnRectSizeChanged();
}

// Adds an entry for an unknown id. That can move the whole vector, so references obtained earlier
// must not be used afterwards.
PointerEventData& UISystem::PointerFor(int id) {
    for (PointerEventData& d : pointers_)
        if (d.pointerId == id) return d;
    pointers_.push_back({});
    pointers_.back().pointerId = id;
    return pointers_.back();
}

const PointerEventData* UISystem::pointer(int pointerId) const {
    for (const PointerEventData& d : pointers_)
        if (d.pointerId == pointerId) return &d;
    return nullptr;
}

void UISystem::UpdateHover(PointerEventData& d, GameObject* now) {
    GameObject* old = d.pointerEnter.get();
    if (old == now) return;
    // Exit the objects only the old chain has, enter the ones only the new chain has.
    auto chain = [](GameObject* o) {
        std::vector<Handle<GameObject>> out;
        for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
            out.emplace_back(&t->gameObject());
        return out;
    };
    // Objects on both chains hear nothing: moving between two buttons of one panel exits the first
    // and enters the second, while the panel stays entered.
    const auto oldChain = chain(old), newChain = chain(now);
    auto contains = [](const std::vector<Handle<GameObject>>& c, GameObject* o) {
        return std::any_of(c.begin(), c.end(), [o](const Handle<GameObject>& h) { return h.get() == o; });
    };
    d.pointerEnter = now;
    for (const auto& h : oldChain)
        if (GameObject* o = h.get(); o && !contains(newChain, o))
            Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
    for (const auto& h : newChain)
        if (GameObject* o = h.get(); o && !contains(oldChain, o))
            Execute<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
}

// Order matters to widgets: pointer up, then the click, then the end of the drag, and finally the
// hover exits. The targets are cleared after the handlers that need them have run.
void UISystem::Release(PointerEventData& d, bool canceled) {
    GameObject* pressed = d.pointerPress.get();
    Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    if (!canceled && d.eligibleForClick && pressed) {
        // A click counts only if the finger lifts over the object that took the press; sliding off
        // a button cancels it.
        GameObject* click = FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast.get());
        if (click == d.pointerPress.get())
            Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging)
        Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    UpdateHover(d, nullptr);
}

void UISystem::ProcessTouch(const Touch& t) {
    if (t.phase == TouchPhase::Began) {
        // A new touch reusing a live id first ends the old press without a click, so no widget
        // stays pressed.
        if (pointer(t.fingerId)) {
            Release(PointerFor(t.fingerId), true);
            std::erase_if(pointers_, [&](const PointerEventData& p) { return p.pointerId == t.fingerId; });
        }
        PointerEventData& d = PointerFor(t.fingerId);
        d.position = d.pressPosition = t.position;
        d.pressTime = static_cast<float>(engine().time().unscaledTime);
        d.eligibleForClick = true;
        GameObject* hit = Raycast(t.position);
        d.pointerCurrentRaycast = hit;
        d.pointerPressRaycast = hit;
        UpdateHover(d, hit);
        GameObject* pressed =
            ExecuteUpwards<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
        // A widget that handles clicks but not pointer down still becomes the press target, which
        // Release compares against.
        d.pointerPress = pressed ? pressed : FindHandler<IPointerClickHandler>(hit);
        d.pointerDrag = FindHandler<IDragHandler>(hit);
        Execute<IInitializePotentialDragHandler>(
            d.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
        return;
    }
    if (!pointer(t.fingerId)) return;  // began before the interface existed
    PointerEventData& d = PointerFor(t.fingerId);
    d.delta = t.position - d.position;
    d.position = t.position;
    // A resting finger needs no new raycast, but a lifting one does, since Release judges the
    // click by the current hit.
    if (d.delta != Vector2{} || t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        GameObject* hit = Raycast(t.position);
        d.pointerCurrentRaycast = hit;
        UpdateHover(d, hit);
    }
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
        Release(d, t.phase == TouchPhase::Canceled);
        std::erase_if(pointers_, [&](const PointerEventData& p) { return p.pointerId == t.fingerId; });
        return;
    }
    GameObject* drag = d.pointerDrag.get();
    // Measured from where the press began, so many small moves add up to a drag.
    if (drag && !d.dragging && Vector2::Distance(d.pressPosition, d.position) >= dragThreshold()) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // A drag that belongs to another widget (a scroll view around a button) takes the press away.
        if (GameObject* pressed = d.pointerPress.get(); pressed && pressed != drag) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
        }
    }
    // Also runs in the step that began the drag, so the movement that crossed the threshold is
    // delivered too. The target is fetched again because OnBeginDrag may have destroyed it.
    if (d.dragging && d.delta != Vector2{})
        Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void UISystem::AfterInput() {
    // Raycasts below need rectangles that match the current layout.
    UpdateLayout();
    const std::vector<Touch>& touches = engine().input().touches();
    for (const Touch& t : touches) ProcessTouch(t);
    // Fingers that vanished without an end (input cleared) are released without a click.
    for (size_t i = 0; i < pointers_.size();) {
        const int id = pointers_[i].pointerId;
        const bool present =
            std::any_of(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
        if (present) {
            ++i;
            continue;
        }
        Release(pointers_[i], true);
        // The next entry moves into slot i, so i is not advanced here.
        pointers_.erase(pointers_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace engine
