/*
 * Animates a panel by moving its children between two objects. They live under the panel while it
 * is open or closed, and under the closing layer while they leave, so which of the two objects is
 * active tells the panel's state. Open and Close both stop the running tweens before starting
 * their own, and the end of the closing fade calls FinishClosing, which brings the children home.
 * The tweens ignore the time scale, so panels still move while the game is paused.
 */
#include "game/ui/SlidingPanel.h"

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Handle.h"
#include "engine/ui/UIFactory.h"

namespace game {

using engine::Ease;
using engine::GameObject;
using engine::Tween;

// Should both names be the same, the open trigger wins.
void SlidingPanel::SetTrigger(std::string_view trigger) {
    if (trigger == openTrigger)
        Open();
    else if (trigger == closeTrigger)
        Close();
}

bool SlidingPanel::IsAnimating() const {
    return (cardTween && cardTween->IsActive()) || (fadeTween && fadeTween->IsActive());
}

std::string SlidingPanel::CurrentStateName(int) const {
    // Tested first, because the panel itself is already inactive while its visuals leave and would
    // otherwise be reported as "Closed".
    if (Closing()) return "Closing";
    if (!IsOpen()) return "Closed";
    return IsAnimating() ? "Opening" : "Open";
}

void SlidingPanel::StopTweens() {
    for (engine::TweenRef* tween : {&cardTween, &fadeTween})
        if (*tween) {
            (*tween)->Kill();
            // Dropped as well as killed, so IsAnimating has no old tween to ask.
            tween->reset();
        }
}

void SlidingPanel::MoveVisuals(GameObject& from, GameObject& to) {
    // Copied first: reparenting changes the list being walked.
    const std::vector<engine::Transform*> children = from.transform().children();
    for (engine::Transform* child : children) child->SetParent(&to.transform(), false);
}

void SlidingPanel::Open() {
    StopTweens();
    if (Closing()) {
        // Reopened while leaving: the visuals come back and grow again from where they are.
        MoveVisuals(*closingLayer, gameObject());
        // From here Closing() is false again, and the layer is empty and ready for the next Close.
        closingLayer->SetActive(false);
        if (closingGroup) closingGroup->alpha = 1.0f;
    } else if (IsOpen()) {
        return;  // already there: only its content changes
    } else {
        // A fresh opening sets its own starting values, since FinishClosing leaves the card at
        // full size and the dim at full strength.
        if (card) card->localScale = {START_SCALE, START_SCALE, 1.0f};
        if (dim) dim->color = dim->color.WithAlpha(0.0f);
    }
    gameObject().SetActive(true);
    if (card)
        cardTween = Tween::Scale(*card, 1.0f, OPEN_SECONDS)->SetEase(Ease::OutBack)->SetIgnoreTimeScale();
    if (dim)
        fadeTween = Tween::Fade(*dim, DIM_ALPHA, OPEN_SECONDS)->SetEase(Ease::OutQuad)->SetIgnoreTimeScale();
}

void SlidingPanel::Close() {
    // A second Close during the closing stops here and lets the running animation finish.
    if (!IsOpen()) return;
    StopTweens();
    gameObject().SetActive(false);
    // Without a closing layer the panel just vanishes, with its visuals still under it.
    if (!closingLayer || !closingGroup) return;
    // The children of an inactive object are not shown, so they have to change parent before they
    // can be seen leaving.
    MoveVisuals(gameObject(), *closingLayer);
    closingLayer->SetActive(true);
    // The whole layer fades through its group; the dim's own colour is left alone on the way out.
    closingGroup->alpha = 1.0f;
    if (card)
        cardTween =
            Tween::Scale(*card, START_SCALE, CLOSE_SECONDS)->SetEase(Ease::InBack)->SetIgnoreTimeScale();
    // The callbacks run over later frames, so they go through handles and test them in case the
    // group or the panel is gone by then.
    engine::Handle<engine::CanvasGroup> group(closingGroup);
    engine::Handle<SlidingPanel> self(this);
    fadeTween = Tween::To<float>(
                    *closingGroup, [group] { return group ? group->alpha : 0.0f; },
                    [group](const float& a) {
                        if (group) group->alpha = a;
                    },
                    0.0f, CLOSE_SECONDS)
                    ->SetEase(Ease::InQuad)
                    ->SetIgnoreTimeScale()
                    ->OnComplete([self] {
                        if (self) self->FinishClosing();
                    });
}

void SlidingPanel::FinishClosing() {
    // Nothing to bring back unless the closing layer is still active.
    if (!Closing()) return;
    // Only the fade reports its end. The card's tween has the same length but may not have
    // finished its last step, and it must not change the scale after the reset below.
    if (cardTween) cardTween->Kill();
    cardTween.reset();
    fadeTween.reset();
    MoveVisuals(*closingLayer, gameObject());
    closingLayer->SetActive(false);
    closingGroup->alpha = 1.0f;
    // Back to the resting look, ready for the next opening.
    if (card) card->localScale = {1.0f, 1.0f, 1.0f};
    if (dim) dim->color = dim->color.WithAlpha(DIM_ALPHA);
}

void SlidingPanel::Fire(GameObject* panel, std::string_view trigger) {
    if (!panel) return;
    if (auto* sliding = panel->GetComponent<SlidingPanel>()) {
        sliding->SetTrigger(trigger);
        return;
    }
    // A plain panel has no trigger names of its own, so either pair is understood here; any other
    // name does nothing.
    if (trigger == OPEN || trigger == OPEN_PANEL) panel->SetActive(true);
    if (trigger == CLOSE || trigger == CLOSE_PANEL) panel->SetActive(false);
}

void SlidingPanel::Show(GameObject* panel, bool open) {
    if (!panel) return;
    if (auto* sliding = panel->GetComponent<SlidingPanel>())
        open ? sliding->Open() : sliding->Close();
    else
        panel->SetActive(open);
}

SlidingPanel& SlidingPanel::Attach(GameObject& panel, engine::Image& dim, engine::Transform& card,
                                   std::string openTrigger, std::string closeTrigger) {
    auto& sliding = panel.AddComponent<SlidingPanel>();
    sliding.openTrigger = std::move(openTrigger);
    sliding.closeTrigger = std::move(closeTrigger);
    sliding.dim = &dim;
    sliding.card = &card;
    // The panel must already have a parent, because the closing layer becomes its sibling.
    GameObject& parent = panel.transform().parent()->gameObject();
    GameObject& layer =
        engine::ui::CreateRect(parent, panel.name + "Closing", engine::ui::Anchors::Stretch(), {0, 0})
            .gameObject();
    // Directly after the panel, so siblings that were drawn over the panel are also drawn over its
    // leaving visuals.
    layer.transform().SetSiblingIndex(panel.transform().GetSiblingIndex() + 1);
    // Leaving visuals take no touches: the panel counts as closed the moment it is told to close.
    auto& group = layer.AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    group.blocksRaycasts = false;
    layer.SetActive(false);
    sliding.closingLayer = &layer;
    sliding.closingGroup = &group;
    return sliding;
}

}  // namespace game
