#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SpriteAnimation.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/characters/CharacterEffects.h"
#include "game/characters/CharacterPrefabs.h"
#include "game/frame/RoomBuilders.h"
#include "game/rooms/RoomButtons.h"
#include "game/rooms/RoomDecorations.h"
#include "game/rooms/bedroom/BedRoom.h"
#include "game/rooms/bedroom/Fireplace.h"

namespace game {

namespace {

// World positions read off the 1080 x 1920 backdrop: the bed in the alcove on the left, the fireplace
// under the shelf on the right, both inside the view of the narrowest screen (8.9 units across).
constexpr engine::Vector3 BED_FRONT{-2.1f, -2.45f, 0.0f};
// In bed each pet is smaller and stands behind the quilt with its chin just over its edge (y -1.2):
// its feet go down by its neck height (5.2 units for the grown-up, 2.96 for the baby) times its scale.
constexpr float IN_BED_NECK = -1.2f;
constexpr float GROWN_UP_IN_BED = 0.42f;
constexpr float BABY_IN_BED = 0.55f;
constexpr engine::Vector3 GROWN_UP_BED_SPOT{-2.1f, IN_BED_NECK - 5.2f * GROWN_UP_IN_BED, 0.0f};
constexpr engine::Vector3 BABY_BED_SPOT{-2.1f, IN_BED_NECK - 2.96f * BABY_IN_BED, 0.0f};
constexpr engine::Vector3 SLEEP_SYMBOLS{-0.9f, 0.6f, 0.0f};
constexpr engine::Vector3 FIREPLACE{3.05f, -2.15f, 0.0f};
constexpr engine::Vector3 FIREPLACE_SIZE{2.6f, 3.0f, 1.0f};
constexpr engine::Vector3 FLAMES{0.0f, -0.28f, 0.0f};
constexpr engine::Vector3 LOGS{0.0f, -0.92f, 0.0f};
// The darkness is one quad far bigger than any view, set off to one side so that the seam between its two
// triangles (the edge a rasteriser smooths) runs outside the view instead of across the dark room.
constexpr float DARK_COVER = 100.0f;
constexpr engine::Vector3 DARK_CENTRE{-20.0f, 20.0f, 0.0f};

// Drawing order: the headboard behind the pet, the quilt over it while it sleeps, the dark over the room, the
// glow and the Zs on top.
constexpr int BED_ORDER = CHARACTER_SORTING_ORDER - 10;
constexpr int FIREPLACE_ORDER = CHARACTER_SORTING_ORDER - 10;
constexpr int LOGS_ORDER = FIREPLACE_ORDER + 1;
constexpr int DARK_ORDER = CHARACTER_SORTING_ORDER + 200;
constexpr int FLAMES_ORDER = DARK_ORDER + 10;
constexpr int SLEEP_SYMBOLS_ORDER = DARK_ORDER + 20;

engine::SpritePtr Art(const std::string& path) {
    return engine::AssetRegistry::Get().GetSprite(path);
}

engine::SpriteRenderer& AddPicture(engine::Scene& scene, std::string name, const std::string& art,
                                   engine::Vector3 position, int order, engine::Transform* parent = nullptr) {
    engine::GameObject& object = scene.CreateObject(std::move(name), parent);
    object.transform().localPosition = position;
    auto& renderer = object.AddComponent<engine::SpriteRenderer>(Art(art));
    renderer.sortingOrder = order;
    return renderer;
}

engine::Transform& AddSpot(engine::Scene& scene, std::string name, engine::Vector3 position, float scale) {
    engine::Transform& spot = scene.CreateObject(std::move(name)).transform();
    spot.localPosition = position;
    spot.localScale = {scale, scale, 1};
    return spot;
}

engine::ParticleSystem& AddRoomSleepSymbols(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("ZZZParticles");
    object.transform().localPosition = SLEEP_SYMBOLS;
    auto& zs = AddSleepSymbols(object);
    zs.playOnAwake = false;
    zs.shape.rotation = -15.0f;  // drifting up and away from the pillow
    zs.sortingOrder = SLEEP_SYMBOLS_ORDER;
    return zs;
}

Fireplace& AddFireplace(engine::Scene& scene) {
    engine::SpriteRenderer& frame =
        AddPicture(scene, "Fireplace", "rooms/bedroom/fireplace", FIREPLACE, FIREPLACE_ORDER);
    engine::GameObject& object = frame.gameObject();
    object.AddComponent<engine::BoxCollider>().size = FIREPLACE_SIZE;
    auto& fireplace = object.AddComponent<Fireplace>();
    fireplace.spriteFreshWood = Art("rooms/bedroom/wood_fresh");
    fireplace.spriteBurntWood = Art("rooms/bedroom/wood_burnt");
    fireplace.wood =
        &AddPicture(scene, "wood", "rooms/bedroom/wood_burnt", LOGS, LOGS_ORDER, &object.transform());
    engine::SpriteRenderer& flames =
        AddPicture(scene, "fire", "rooms/bedroom/fire1", FLAMES, FLAMES_ORDER, &object.transform());
    auto& flicker = flames.gameObject().AddComponent<engine::SpriteAnimation>();
    for (const char* frameArt :
         {"rooms/bedroom/fire1", "rooms/bedroom/fire2", "rooms/bedroom/fire3", "rooms/bedroom/fire4"})
        flicker.frames.push_back(Art(frameArt));
    flicker.frameRate = 8.0f;
    fireplace.fire = &flames.gameObject();
    return fireplace;
}

}  // namespace

void BuildBedRoom(engine::Scene& scene, engine::GameObject& controller) {
    auto& room = controller.AddComponent<BedRoom>();
    room.audioSource = &controller.AddComponent<engine::AudioSource>();
    room.audioSource->playOnAwake = false;

    room.bedFront = &AddPicture(scene, "Quilt", "rooms/bedroom/bed_front", BED_FRONT, BED_ORDER + 1);
    room.bedSpotGrownUp = &AddSpot(scene, "BedSpotGrownUp", GROWN_UP_BED_SPOT, GROWN_UP_IN_BED);
    room.bedSpotBaby = &AddSpot(scene, "BedSpotBaby", BABY_BED_SPOT, BABY_IN_BED);

    engine::SpriteRenderer& dark = AddPicture(scene, "dark", "rooms/bedroom/dark", DARK_CENTRE, DARK_ORDER);
    dark.transform().localScale = {DARK_COVER, DARK_COVER, 1};  // the picture is one unit across
    room.dark = &dark;
    room.ZZZParticles = &AddRoomSleepSymbols(scene);
    AddFireplace(scene);

    room.spriteLightOn = Art("rooms/bedroom/light_on");
    room.spriteLightOff = Art("rooms/bedroom/light_off");
    RoomButtons buttons(scene);
    engine::GameObject& light =
        buttons.Right(0, "buttonSleep", "rooms/bedroom/light_on", [&room] { room.OnButton_Sleep(); });
    room.switchImage = light.GetComponent<engine::Image>();
    room.buttonWardrobe =
        &buttons.Right(1, "buttonWardrobe", "ui/hud/wardrobe", [&room] { room.OnButton_Wardrobe(); });
    decorations::AddBedroomDecorations(scene);
}

}  // namespace game
