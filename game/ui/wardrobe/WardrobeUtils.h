#pragma once
// The wardrobe: dresses the pet from the saved choices in every scene with a pet, serves the rooms'
// own outfits and the nappy changes, and in the "Wardrobe" scene lets the player browse each group,
// preview an item on the pet at once, and buy or choose it.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/ui/ShopShelf.h"
#include "game/ui/wardrobe/ClothesGroup.h"

namespace game {

class WardrobeUtils : public engine::Component {
  public:
    static WardrobeUtils* instance;

    static constexpr const char* CURRENT = ShopShelf::CURRENT;
    static constexpr const char* SELECT = ShopShelf::SELECT;
    static constexpr const char* REACH_LEVEL = ShopShelf::REACH_LEVEL;
    static constexpr const char* PAMPERS = "Pampers";
    // The costume's own hat and the picture of the body under a gown.
    static constexpr const char* PIRATE_HAT = "Clothes/Hats/Piratehat";
    static constexpr const char* NAKED = "Naked";

    engine::GameObject* bodyTexture = nullptr;  // the rig root "Adult" (grown-up) or "Baby"
    engine::GameObject* buyButton = nullptr;    // picture, button, text, and its child 1 the coin icon
    engine::GameObject* title = nullptr;        // the item title (its text is among its children)
    engine::Text* coinText = nullptr;           // the coin balance (wardrobe scene)
    engine::SpritePtr selectedSprite, selectSprite, buySprite;
    engine::AudioSource* audioSource = nullptr;        // the buttons' click and the purchase chime
    std::shared_ptr<engine::AudioClip> purchaseSound;  // heard when coins buy an item
    std::string currentObject = "Outfit";              // the group being browsed
    int currentPrice = 0;
    int clothCounter = -1;  // the item shown; -1: browsing starts from the saved one
    int currentRequiredLevel = 0;
    engine::GameObject* imageLock = nullptr;  // the padlock with the level, over items above the level
    // The wardrobe's sign while the pet sleeps in its bed: its bed and "Wake me up" where the pet stands.
    engine::GameObject* sleepingSign = nullptr;
    ClothesGroup clothesGroup;
    std::string currentSelectedObject = "Skins";  // the group chosen with the group buttons
    // The wardrobe's group buttons by group; the one being browsed wears its ring (child "ring").
    std::map<std::string, engine::GameObject*> groupButtons;

    void Awake() override;
    void Start() override;

    // Wardrobe-scene buttons.
    void OnButton_SelectCloth(const std::string& clothType);
    void OnButton_NextCloth();
    void OnButton_PreviousCloth();
    void buy();
    void OnButton_Back();

    // For the rooms.
    void DressCharacter();
    void OutfitForRoom();
    void NakedCharacter();
    void NextPampers();
    void PreviousPampers();
    void DressBaby();
    void resetClothes(const std::string& objectName);
    void nextCloth(const std::string& objectName) { clothChange(objectName, true); }
    void previousCloth(const std::string& objectName) { clothChange(objectName, false); }
    void clothChange(const std::string& objectName, bool isNext);
    void UpdateCoinText();

    // Saved state: the index worn in a group, and whether an item was bought.
    static std::string WornKey(const std::string& group);
    static std::string BoughtKey(const std::string& group, int index);
    // The saved index of a group, 0 when absent or not an item of the group.
    int SavedIndex(const std::string& group) const;
    // The name of a group's item, empty when there is none.
    std::string ItemName(const std::string& group, int index) const;
    // The scene the back button opens.
    std::string ReturnScene() const;

  private:
    bool grownUp_ = false;
    bool inWardrobe_ = false;

    bool CostumeWorn() const { return SavedIndex(COSTUMES_GROUP) != 0; }
    std::string SavedName(const std::string& group) const { return ItemName(group, SavedIndex(group)); }
    void WearCostume(const std::string& costume);
    void SetBodyTexture(const std::string& path);
    void SkinTexture(const std::string& skin);
    void ClearPoint(const std::string& point);
    void Place(const std::string& group, const std::string& name, bool bind);
    void PlacePicture(const std::string& point, const std::string& picture);
    void DefaultHat();
    void DefaultHair();
    void HideCostumeParts();
    void ShowNappy(const std::string& name);
    void ShowItem(const Cloth& cloth, int index);
    void ShowSleepingSign();
    void MakeBuyClickable(bool clickable);
    void MarkBrowsedGroup();
    void ShowBuyButton(const engine::SpritePtr& picture, const std::string& text, bool coin);
    int Level() const;

    static constexpr const char* COSTUMES_GROUP = "Costumes";
};

// The scene's wardrobe on an object of its own ("WardrobeUtils"); add it after the pets, so it dresses
// them once they have started.
WardrobeUtils& AddWardrobeUtils(engine::Scene& scene);

}  // namespace game
