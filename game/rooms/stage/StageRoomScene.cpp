/*
 * Builds the stage: the hidden grand piano, the four buttons, the picker with one button for each
 * of the grown-up's performances, and the screen fade. The StageRoom component receives pointers
 * to them and does the showing, hiding and locking. The picker is generated from the performance
 * table, so a new row there gets a button here without further code, provided its handler begins
 * with a three-character prefix and its icon can be derived by IconOf.
 */
#include <cctype>
#include <string>

#include "engine/ui/UIFactory.h"
#include "game/characters/CharacterController.h"
#include "game/frame/RoomBuilders.h"
#include "game/rooms/activity/ActivityKit.h"
#include "game/rooms/stage/StageRoom.h"
#include "game/ui/hud/HudKit.h"

namespace game {

namespace {

using engine::ui::Anchors;

constexpr int PICKER_COLUMNS = 4;
// Leaves 25 units between buttons of 190. Four columns reach 322.5 + 95 = 417.5 from the middle,
// inside the card's half width of 480.
constexpr float PICKER_STEP = 215;
constexpr engine::Vector2 PICKER_BUTTON{190, 190};
constexpr engine::Vector2 PICKER_CARD{960, 1300};

// The picture of a performance: its instrument, or the dancing pet.
std::string IconOf(const CharacterController::Performance& row) {
    // The icon path comes from the animation's name: "Trumpet" becomes
    // "characters/instruments/trumpet". Names that do not match a picture this way are handled
    // first, by the two dances and the shared drum.
    const std::string name = row.animation;
    if (name == "Dance1" || name == "SalsaDance") return "rooms/activity/icon_dance";
    if (name.rfind("Drum", 0) == 0) return "characters/instruments/drum";
    std::string lower = name;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "characters/instruments/" + lower;
}

engine::GameObject& BuildPicker(engine::GameObject& canvas, StageRoom& stage) {
    engine::GameObject& panel = hud::Panel(canvas, "instrumentPicker", "", PICKER_CARD);
    engine::GameObject& card = hud::CardOf(panel);
    engine::ui::CreateButton(card, "buttonCloseInstruments", hud::Art("ui/hud/close"), Anchors::TopRight(),
                             {150, 150}, {-30, -30}, [&stage] { stage.OnButton_CloseInstruments(); });
    int index = 0;
    for (const auto& row : CharacterController::PerformancesOf(TouchGate::Pet::GrownUp)) {
        const int column = index % PICKER_COLUMNS;
        const int line = index / PICKER_COLUMNS;
        ++index;
        const engine::Vector2 at{(column - (PICKER_COLUMNS - 1) / 2.0f) * PICKER_STEP,
                                 380 - line * PICKER_STEP};
        // A string of its own, which the callback captures by value because it runs long after
        // this loop has ended.
        const std::string handler = row.handler;
        // The name drops the first three characters of the handler, so "On_Trumpet" becomes
        // "buttonTrumpet"; StageRoom::Update finds the button again by that name.
        engine::Button& button = engine::ui::CreateButton(
            card, "button" + handler.substr(3), hud::Art("rooms/activity/button"), Anchors::Center(),
            PICKER_BUTTON, at, [&stage, handler] { stage.OnButton_Perform(handler); });
        engine::Image& icon = engine::ui::CreateImage(button.gameObject(), "Icon", hud::Art(IconOf(row)),
                                                      Anchors::Center(), {130, 130});
        icon.preserveAspect = true;
        // The icon covers much of the button and must let the tap through to it.
        icon.raycastTarget = false;
        // The same condition decides in StageRoom::Update which locks are refreshed.
        if (row.purchase) activity::AddLock(button);
    }
    return panel;
}

}  // namespace

void BuildStageRoom(engine::Scene& scene, engine::GameObject& controller) {
    StageRoom& stage = controller.AddComponent<StageRoom>();
    // The grand piano stands left of the pet's spot, behind the pet on its stool. It is found as
    // "Stage/piano" (each pet's rig has a small piano of its own).
    engine::GameObject& props = scene.CreateObject("Stage");
    stage.piano = &activity::AddProp(scene, "piano", "rooms/activity/grand_piano", {-3.0f, -2.7f, 0}, 50);
    stage.piano->transform().localScale = {1.5f, 1.5f, 1.0f};
    stage.piano->transform().SetParent(&props.transform(), false);
    // Stays hidden until a piano show puts the pet on the stool; StopSequence hides it again.
    stage.piano->SetActive(false);

    engine::GameObject& buttons = activity::AddButtonCanvas(scene);
    engine::Button& piano = activity::AddButton(buttons, "buttonInstrument", "rooms/activity/icon_piano", 0,
                                                [&stage] { stage.OnButton_Piano(); });
    activity::AddLock(piano);
    // This pointer serves both the lock refresh and the hiding of the button while the furniture
    // window is open.
    stage.buttonInstrument = &piano.gameObject();
    stage.buttonDance =
        &activity::AddButton(buttons, "buttonDance", "rooms/activity/icon_dance", 1, [&stage] {
             stage.OnButton_Dance();
         }).gameObject();
    stage.buttonInstruments =
        &activity::AddButton(buttons, "buttonInstruments", "rooms/activity/icon_instruments", 2, [&stage] {
             stage.OnButton_Instruments();
         }).gameObject();
    stage.buttonWardrobe = &activity::AddButton(buttons, "buttonWardrobe", "ui/hud/wardrobe", 3, [&stage] {
                                stage.OnButton_Wardrobe();
                            }).gameObject();
    stage.instrumentPicker = &BuildPicker(buttons, stage);
    stage.imageFade = &activity::AddScreenFade(scene);
}

}  // namespace game
