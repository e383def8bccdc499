/*
 * Holds back an action until a long press on the lock lets it through. Ask stores the action and
 * shows the overlay; from there either the long press leads to Passed, which runs it, or the close
 * button drops it. The component sits on the nested canvas and only the dim below it is switched
 * on and off, so the component's own object stays active between checks.
 */
#include "game/ui/ParentalGate.h"

#include <utility>

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/UIFactory.h"

namespace game {

using engine::Vector2;
using engine::ui::Anchors;

namespace {
constexpr int GATE_SORTING_ORDER = 900;  // over every panel of the screen it guards
constexpr Vector2 CARD_SIZE{860, 900};
constexpr Vector2 LOCK_SIZE{420, 420};
constexpr Vector2 CLOSE_SIZE{170, 170};
}  // namespace

void ParentalGate::Ask(std::function<void()> action) {
    // A second Ask before the first is answered replaces the waiting action; there is no queue.
    pending_ = std::move(action);
    if (holdFill) holdFill->fillAmount = 0.0f;
    if (parentalGate) parentalGate->SetActive(true);
}

void ParentalGate::OnButton_CloseGate() {
    // Forgets the action, so a cancelled request cannot run at a later check.
    pending_ = nullptr;
    if (parentalGate) parentalGate->SetActive(false);
}

bool ParentalGate::isOpen() const {
    return parentalGate && parentalGate->activeSelf();
}

void ParentalGate::Update() {
    if (holdFill && holdLock) holdFill->fillAmount = holdLock->progress();
}

void ParentalGate::Passed() {
    // Taken out of the member before it runs, because the action may call Ask again and that new
    // request must not be wiped. The explicit reset is needed since a moved-from std::function is
    // not guaranteed to be empty.
    std::function<void()> action = std::move(pending_);
    pending_ = nullptr;
    // Hidden before the call: the action already finds isOpen() false, and a check it opens itself
    // stays open.
    if (parentalGate) parentalGate->SetActive(false);
    if (action) action();
}

ParentalGate& ParentalGate::Create(engine::GameObject& canvas) {
    auto& assets = engine::AssetRegistry::Get();
    engine::GameObject& layer =
        engine::ui::CreateNestedCanvas(canvas, "ParentalGateCanvas", GATE_SORTING_ORDER);
    auto& gate = layer.AddComponent<ParentalGate>();
    // The dim swallows every touch, so nothing under the check reacts while it is open.
    auto& dim = engine::ui::CreateImage(layer, "parentalGate", nullptr, Anchors::Stretch(), {0, 0}, {},
                                        engine::Color::Hex(0x3A2E4F).WithAlpha(0.6f));
    gate.parentalGate = &dim.gameObject();
    auto& card = engine::ui::CreateImage(dim.gameObject(), "Card", assets.GetSprite("ui/panels/panel_large"),
                                         Anchors::Center(), CARD_SIZE);
    auto& caption = engine::ui::CreateText(card.gameObject(), "parentalGateText", CAPTION, 52, Anchors::Top(),
                                           {740, 160}, {0, -70});
    caption.raycastTarget = false;
    // Created before the lock and 60 units larger, 480 against 420 on the same centre, so a rim of
    // 30 shows around it.
    auto& ring = engine::ui::CreateImage(card.gameObject(), "holdFill", assets.GetSprite("ui/parental/ring"),
                                         Anchors::Center(), LOCK_SIZE + Vector2{60, 60}, {0, -70});
    ring.type = engine::ImageType::Filled;
    ring.fillMethod = engine::FillMethod::Radial360;
    ring.fillAmount = 0.0f;
    ring.raycastTarget = false;
    gate.holdFill = &ring;
    auto& lock = engine::ui::CreateImage(card.gameObject(), "holdLock", assets.GetSprite("ui/parental/lock"),
                                         Anchors::Center(), LOCK_SIZE, {0, -70});
    auto& hold = lock.gameObject().AddComponent<engine::LongPress>();
    hold.holdTime = HOLD_SECONDS;
    hold.onLongPress.AddListener([&gate] { gate.Passed(); });
    gate.holdLock = &hold;
    engine::ui::CreateButton(card.gameObject(), "buttonCloseGate", assets.GetSprite("ui/hud/close"),
                             Anchors::TopRight(), CLOSE_SIZE, {40, 40},
                             [&gate] { gate.OnButton_CloseGate(); });
    dim.gameObject().SetActive(false);
    return gate;
}

}  // namespace game
