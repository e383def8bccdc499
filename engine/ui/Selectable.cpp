/*
 * Tracks whether a finger is down on and inside a widget, and turns that into a scale or tint.
 * Pointer events set two flags and call UpdateLook, which LateUpdate repeats so that changes to
 * interactable or to a canvas group show without an event. CanBePressed and PressAsPlayer let
 * derived widgets simulate a tap under the conditions a real one meets.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {
bool Refuse(std::string* whyNot, std::string reason) {
    if (whyNot) *whyNot = std::move(reason);
    return false;
}
}  // namespace

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // Starts at this object and climbs to the top; one enabled group that is not interactable is
    // enough to block, while disabled groups are passed over.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    // A press implies the finger is inside, so the pressed look does not depend on an enter event
    // coming first.
    pointerInside_ = true;
    UpdateLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    UpdateLook();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    UpdateLook();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // pointerDown_ stays set, so sliding back onto the widget restores the pressed look.
    pointerInside_ = false;
    UpdateLook();
}

void Selectable::OnDisable() {
    // Forgets the press, so the widget does not come back looking pressed when enabled again.
    pointerDown_ = pointerInside_ = false;
    UpdateLook();
}

void Selectable::UpdateLook() {
    const bool usable = IsInteractable();
    const bool pressed = usable && isPressed() && isActiveAndEnabled();
    // Scale and tint are written afresh on each call, including back to 1 and white, so values set
    // elsewhere on the same objects are overwritten.
    if (auto* r = gameObject().GetComponent<RectTransform>())
        r->visualScale = transition == SelectableTransition::Scale && pressed ? pressedScale : 1.0f;
    if (Graphic* g = Target()) {
        Color tint = Color::White();
        // Applies to the Scale transition too. It cannot clash with the pressed tint, since
        // pressed requires usable.
        if (transition != SelectableTransition::None && !usable) tint = disabledColor;
        if (transition == SelectableTransition::ColorTint && pressed) tint = pressedColor;
        g->tint = tint;
    }
}

std::optional<Vector2> Selectable::ScreenPoint() const {
    auto* rect = gameObject().GetComponent<RectTransform>();
    return rect ? rect->ScreenPoint() : std::nullopt;
}

bool Selectable::CanBePressed(std::string* whyNot) const {
    const GameObject& o = gameObject();
    // Must precede the ScreenPoint test, which also yields nothing for a hidden object and would
    // give the wrong reason.
    if (!o.activeInHierarchy()) return Refuse(whyNot, o.name + " is hidden");
    if (!enabled()) return Refuse(whyNot, o.name + " is disabled");
    if (!IsInteractable()) return Refuse(whyNot, o.name + " is not interactable");
    auto* ui = engine().FindSystem<UISystem>();
    const auto point = ScreenPoint();
    if (!ui || !point) return Refuse(whyNot, o.name + " is not on a canvas");
    // The click target decides; the raycast only supplies the name of what is in the way.
    if (ui->ClickTargetAt(*point) != &o) {
        GameObject* hit = ui->Raycast(*point);
        return Refuse(
            whyNot, o.name + " is covered by " + (hit ? hit->name : std::string("nothing that can be hit")));
    }
    return true;
}

void Selectable::PressAsPlayer(IPointerClickHandler& click) {
    if (!CanBePressed(nullptr)) return;
    // The event holds default values, so handlers run from here get no real position.
    PointerEventData event;
    OnPointerDown(event);
    OnPointerUp(event);
    click.OnPointerClick(event);
}

}  // namespace engine
