// The tour's two rooms: the living room (the pet, the HUD with its microphone and furniture window) and
// the bathroom (the real bathroom's picture with a sink that brushes), each with the tour's panel and
// finger on a canvas above the HUD.

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/Constants.h"
#include "game/frame/RoomBuilders.h"
#include "game/frame/SceneKit.h"
#include "game/frame/TourStage.h"
#include "game/rooms/brushing/BrushingTeethRoomAnimation.h"
#include "game/rooms/tutorial/FingerMove.h"
#include "game/rooms/tutorial/Tutorial.h"
#include "game/rooms/tutorial/TutorialSink.h"
#include "game/ui/SlidingPanel.h"
#include "game/ui/hud/HudKit.h"

namespace game {

namespace {

using engine::ui::Anchors;

// Over the HUD and its panels, under nothing: the tour's words and finger are always seen.
constexpr int TOUR_CANVAS_ORDER = 60;
constexpr engine::Vector2 PANEL_SIZE{960, 300};
constexpr engine::Vector2 PANEL_SPOT{0, -300};  // below the top bar, over the pet's head
constexpr float SENTENCE_SIZE = 60.0f;          // few words, large
constexpr engine::Vector2 FINGER_SIZE{200, 260};
constexpr const char* SINK_SLOT = "Object03";

Tutorial& AddTour(engine::Scene& scene, engine::GameObject& controller) {
    auto& tour = controller.AddComponent<Tutorial>();
    engine::GameObject& canvas = AddCanvas(scene, "TutorialCanvas", TOUR_CANVAS_ORDER);

    // The panel leaves touches to the room: it only speaks.
    engine::GameObject& panel =
        engine::ui::CreateRect(canvas, "tutorialText", Anchors::Top(), PANEL_SIZE, PANEL_SPOT).gameObject();
    auto& card =
        engine::ui::CreateImage(panel, "Card", hud::Art("ui/panels/panel_large"), Anchors::Stretch(), {0, 0});
    card.raycastTarget = false;
    auto& sentence = hud::Label(card.gameObject(), "tutorialSentence", "", SENTENCE_SIZE, Anchors::Stretch(),
                                {-100, -70}, {0, 0}, hud::INK, 0.0f);
    sentence.bestFit = true;  // a long sentence shrinks a little rather than leave its card
    sentence.minSize = hud::MIN_TEXT;
    auto& pops = panel.AddComponent<SlidingPanel>();
    pops.openTrigger = SlidingPanel::OPEN_PANEL;
    pops.closeTrigger = SlidingPanel::CLOSE_PANEL;
    pops.card = &card.transform();
    panel.SetActive(false);
    tour.tutorialText = &panel;

    auto& finger = engine::ui::CreateImage(canvas, "fingerPointer", hud::Art("tutorial/finger"),
                                           Anchors::Center(), FINGER_SIZE, {0, 0});
    finger.raycastTarget = false;
    finger.rectTransform()->pivot = {0.415f, 0.97f};  // the fingertip touches what it points at
    finger.gameObject().AddComponent<FingerMove>();
    tour.fingerPointer = &finger.gameObject();
    return tour;
}

}  // namespace

void BuildLivingRoomTutorial(engine::Scene& scene, engine::GameObject& controller) {
    Tutorial& tour = AddTour(scene, controller);
    tour.nextRoomButtonName = "bathRoomButton";
    tour.nextRoomScene = Constants::TUTORIAL_BATHROOM;
}

void BuildBathRoomTutorial(engine::Scene& scene, engine::GameObject& controller) {
    BuildBathRoom(scene, controller);
    AddToothPasteCues(scene);
    // A tidy bathroom: the ball would be one more thing to touch.
    if (engine::GameObject* ball = scene.Find("Ball")) ball->SetActive(false);
    Tutorial& tour = AddTour(scene, controller);
    // The sink is the bathroom's furniture piece; the tour hands its tap to the sink's brushing.
    engine::GameObject& button = scene.CreateObject("sinkButton");
    auto& tap = button.AddComponent<TutorialSink>();
    auto& sound = button.AddComponent<engine::AudioSource>();
    sound.playOnAwake = false;
    sound.clip = engine::AssetRegistry::Get().GetAudioClip("shared/brushingTeeth");
    tap.audioSource = &sound;
    tour.sinkButton = &tap;
    tour.sink = scene.Find(SINK_SLOT);
}

}  // namespace game
