/*
 * Builds the scrolling row of room buttons, shows each room's energy on its gauge and handles
 * moving to another room. Rooms::Strip supplies the rooms, and each room's button name leads to a
 * HUD field holding the built button, which is how energies and buttons are matched in both
 * directions. Gauges are redrawn in Update when the HUD raises updateButtonsTrigger, or counted
 * step by step by the coroutine AddEnergy starts. RememberScroll records the scroll offset that
 * Start applies.
 */
#include "game/ui/hud/RoomStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/frame/GrownUp.h"
#include "game/frame/Rooms.h"
#include "game/progression/EnergyHandler.h"
#include "game/ui/LayoutFixer.h"
#include "game/ui/TextColor.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/hud/HudKit.h"

namespace game {

using engine::GameObject;
using engine::Vector2;
using engine::ui::Anchors;

namespace {

constexpr Vector2 ROOM_BUTTON{190, 190};
// Measured from one button's left edge to the next, so the visible space between two is 230 - 190
// = 40.
constexpr float ROOM_GAP = 230.0f;
constexpr float ROOM_LEFT = 40.0f;
constexpr float ROOM_RAISE = 30.0f;  // above the strip's middle, so the gauge fits below
constexpr Vector2 GAUGE{190, 52};
constexpr engine::Color GAUGE_EMPTY = engine::Color::Hex(0xFF6B6B);
constexpr engine::Color GAUGE_HALF = engine::Color::Hex(0xFFD166);
constexpr engine::Color GAUGE_FULL = engine::Color::Hex(0x7ED957);

// A round room button with its gauge underneath and, for the rooms for sale, a lock.
GameObject& RoomButton(GameObject& content, UIButtonHandler& hud, int index, const Room& room) {
    // A string of its own, copied into the click closure, which outlives this call.
    const std::string scene = room.scene;
    auto& button = engine::ui::CreateButton(
        content, room.hudButton, hud::Art(room.stripIcon), Anchors::Left(), ROOM_BUTTON,
        {ROOM_LEFT + index * ROOM_GAP, ROOM_RAISE}, [&hud, scene] { hud.OnButton_LoadLevel(scene); });
    GameObject& object = button.gameObject();
    auto& gauge = engine::ui::CreateImage(object, "Gauge", hud::Art("ui/hud/gauge_back"), Anchors::Bottom(),
                                          GAUGE, {0, -GAUGE.y - 10});
    auto& fill = engine::ui::CreateImage(gauge.gameObject(), "Fill", hud::Art("ui/hud/gauge_fill"),
                                         Anchors::Stretch(), {-8, -8});
    // Filled horizontally, the image shows only the share set in fillAmount; ShowGauge finds it by
    // the path "Gauge/Fill".
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    // The gauge parts take no touches, so they do not get in the way of the button.
    fill.raycastTarget = false;
    gauge.raycastTarget = false;
    hud::Label(object, "Percent", "50%", hud::MIN_TEXT, Anchors::Bottom(), GAUGE, {0, -GAUGE.y - 10})
        .gameObject()
        .AddComponent<TextColor>();
    if (room.forSale())
        engine::ui::CreateImage(object, "Lock", hud::Art("ui/hud/lock"), Anchors::Center(), {110, 110},
                                {0, 0})
            .raycastTarget = false;
    return object;
}

}  // namespace

RoomStrip& RoomStrip::Build(GameObject& buttons, UIButtonHandler& hud) {
    engine::ui::CreateImage(buttons, "RoomStrip", hud::Art("ui/hud/room_strip"), Anchors::StretchBottom(),
                            {0, hud::STRIP_HEIGHT}, {0, 0});
    const auto rooms = Rooms::Strip();
    const int count = static_cast<int>(rooms.size());
    // The content width is 80 for the margins plus the buttons and the gaps between them, without
    // a gap after the last. Five rooms give 80 + 1150 - 40 = 1190, which is five buttons of 190,
    // four gaps of 40 and 80.
    auto& scroll = engine::ui::CreateScrollView(
        buttons, "RoomScroll", Anchors::StretchBottom(), {0, hud::STRIP_HEIGHT}, {0, 0}, true,
        {80 + count * ROOM_GAP - (ROOM_GAP - ROOM_BUTTON.x), hud::STRIP_HEIGHT});
    GameObject& content = scroll.content->gameObject();
    content.name = "scrollRectContent";
    LayoutFixer::ArrangeRow(content, ROOM_LEFT, (hud::STRIP_HEIGHT - ROOM_BUTTON.y) * 0.5f - ROOM_RAISE,
                            ROOM_GAP - ROOM_BUTTON.x);
    hud.scrollRectContent = scroll.content.get();
    // A room whose button name has no HUD field gets no button.
    for (int i = 0; i < count; ++i)
        if (auto field = UIButtonHandler::ButtonField(rooms[i]->hudButton))
            hud.*field = &RoomButton(content, hud, i, *rooms[i]);
    auto& strip = hud.gameObject().AddComponent<RoomStrip>();
    strip.hud = &hud;
    hud.roomStrip = &strip;
    return strip;
}

void RoomStrip::Start() {
    // The anchored x, so a different screen width does not shift the strip.
    if (hud && hud->scrollRectContent)
        hud->scrollRectContent->SetAnchoredPosition(
            {scrollPosition, hud->scrollRectContent->anchoredPosition().y});
}

void RoomStrip::Update() {
    if (!hud || !hud->scrollRectContent) return;
    // The trigger is cleared after the redraw, so one request gives one refresh rather than one
    // per frame.
    if (hud->updateButtonsTrigger) {
        RefreshGauges();
        hud->updateButtonsTrigger = false;
    }
    const auto& touches = input().touches();
    // Only the first touch counts, and only as it begins over the UI, so this records the offset
    // from before a drag moves the strip; LoadLevel records it again before leaving.
    if (!touches.empty() && touches.front().phase == engine::TouchPhase::Began && touches.front().beganOverUI)
        RememberScroll();
}

void RoomStrip::RememberScroll() {
    if (hud && hud->scrollRectContent) scrollPosition = hud->scrollRectContent->anchoredPosition().x;
}

std::string RoomStrip::EnergyKeyOf(const GameObject* button) const {
    // The null test matters: a HUD field not yet filled is null as well and would otherwise match
    // a null button.
    if (!button || !hud) return {};
    for (const Room* room : Rooms::Strip())
        if (auto field = UIButtonHandler::ButtonField(room->hudButton); field && hud->*field == button)
            return room->energy;
    return {};
}

GameObject* RoomStrip::ButtonOf(const std::string& energyName) const {
    if (!hud) return nullptr;
    // The reverse of EnergyKeyOf. The result can still be null when the field exists but its
    // button was not built.
    for (const Room* room : Rooms::Strip())
        if (room->energy == energyName)
            if (auto field = UIButtonHandler::ButtonField(room->hudButton)) return hud->*field;
    return nullptr;
}

void RoomStrip::ShowGauge(GameObject& button, float value, bool roundUp) {
    // The label is rounded, the bar is not. A value of 72.5 reads 73% when rounding up and 72%
    // when rounding to even, while 72.2 reads 73% or 72%.
    const float shown = roundUp ? std::ceil(value) : engine::math::RoundToEven(value);
    if (auto* percent = hud::Child(&button, "Percent"))
        if (auto* text = percent->GetComponent<engine::Text>())
            text->SetText(std::to_string(static_cast<int>(shown)) + "%");
    if (auto* fill = hud::Child(&button, "Gauge/Fill"))
        if (auto* image = fill->GetComponent<engine::Image>()) {
            const float amount = std::clamp(value / EnergyHandler::MAX_ENERGY, 0.0f, 1.0f);
            image->fillAmount = amount;
            // Through yellow: a straight red-to-green blend is muddy brown halfway.
            image->color = amount < 0.5f ? engine::Color::Lerp(GAUGE_EMPTY, GAUGE_HALF, amount * 2.0f)
                                         : engine::Color::Lerp(GAUGE_HALF, GAUGE_FULL, amount * 2.0f - 1.0f);
        }
}

void RoomStrip::RefreshGauges() {
    for (const Room* room : Rooms::Strip())
        if (GameObject* button = ButtonOf(room->energy))
            ShowGauge(*button, EnergyHandler::StoredEnergy(room->energy), false);
}

void RoomStrip::AddEnergy(const std::string& energyName, GameObject* energyButton, float amountOfEnergy) {
    // Read before the handler adds the amount, so the count starts from the old value. Only the
    // displayed end is clamped, to between 0 and MAX_ENERGY; the handler receives the full amount.
    const float start = EnergyHandler::StoredEnergy(energyName);
    float end = std::min(start + amountOfEnergy, EnergyHandler::MAX_ENERGY);
    if (end <= 0.0f) end = 0.0f;
    if (energyButton)
        StartCoroutine(UpdateButtonEnergy(start, end, engine::Handle<GameObject>(energyButton)));
    if (EnergyHandler::instance) EnergyHandler::instance->AddEnergy(energyName, amountOfEnergy);
}

engine::Task RoomStrip::UpdateButtonEnergy(float startValue, float endValue,
                                           engine::Handle<GameObject> button) {
    const float step = startValue < endValue ? 1.0f : -1.0f;
    float v = startValue;
    do {
        // The button may be destroyed during the wait, so the handle is tested again before each
        // drawing.
        if (!button) co_return;
        ShowGauge(*button, v, true);
        co_await engine::WaitForSeconds(static_cast<float>(GAUGE_STEP_SECONDS));
        // From 40.5 to 43 the values are 40.5, 41.5 and 42.5, shown as 41, 42 and 43 by rounding
        // up; 43.5 ends the loop. Equal start and end draw once and stop.
        v += step;
    } while (step > 0 ? v <= endValue : v >= endValue);
}

void RoomStrip::LoadLevel(const std::string& scene) {
    // The checks run in order: too small is refused before the click sound, an active microphone
    // or the current room ends silently after it, and a room not yet bought brings up the question
    // instead of loading.
    if (Rooms::Has(scene, &Room::grownUpOnly) && !IsGrownUp()) {
        hud->ShowItemPurchasePanel("", false, UIButtonHandler::TOO_SMALL_MESSAGE);
        return;
    }
    hud->PlayButtonSound();
    if (hud->isMicrophoneEnabled || scene == engine().scenes().activeSceneName()) return;
    if (!hud->IsBought(scene)) {
        hud->ShowItemPurchasePanel(scene, true, "");
        return;
    }
    RememberScroll();
    if (hud->LoadingRaycaster)
        hud->LoadingRaycaster->Load(scene);
    else
        engine().scenes().LoadScene(scene);
}

}  // namespace game
