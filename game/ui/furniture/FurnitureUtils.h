#pragma once
// The loaded room's furniture: puts each slot's saved variant in place at start (wired when the piece
// is also a room button), and runs the furniture window: browsing a slot's variants on the spot,
// buying and choosing them.

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/Messages.h"
#include "game/shop/FurnitureSlots.h"
#include "game/shop/InventoryItemList.h"
#include "game/ui/ShopShelf.h"
#include "game/ui/furniture/FurnitureGroup.h"

namespace game {

class FurnitureUtils : public engine::Component {
  public:
    static FurnitureUtils* instance;

    static constexpr const char* CURRENT = ShopShelf::CURRENT;
    static constexpr const char* SELECT = ShopShelf::SELECT;
    static constexpr const char* REACH_LEVEL = ShopShelf::REACH_LEVEL;
    static constexpr Message NOT_ENOUGH_COINS{"furniture.notEnoughCoins"};

    // What a tap on a slot's placed piece does, for the pieces that are also the room's buttons.
    struct PieceAction {
        std::function<void()> onClick;
        bool onlyWhenWindowClosed = true;  // else the room's own operation checks the window
        bool hintUntilEntered = false;     // bob until ENTERED_TOILET is saved; a click saves it
    };

    engine::GameObject* buyButton = nullptr;  // picture, button, text (child 0), coin icon (child 1)
    engine::GameObject* title = nullptr;      // its text is among its children
    engine::Text* coinText = nullptr;
    engine::SpritePtr selectedSprite, selectSprite, buySprite;
    engine::GameObject* imageLock = nullptr;  // a padlock with the level on it (a text child)
    engine::GameObject* window = nullptr;     // the HUD's furnitureUpgradeWindowPanel
    engine::Button* backButton = nullptr;
    // The window's controls per slot number 1..10 ("slot<N>", "buttonNext<N>", "buttonPrevious<N>").
    std::array<engine::GameObject*, FurnitureSlots::SLOT_COUNT> slotButtons{};
    std::array<engine::GameObject*, FurnitureSlots::SLOT_COUNT> nextButtons{};
    std::array<engine::GameObject*, FurnitureSlots::SLOT_COUNT> previousButtons{};

    InventoryItemList inventoryList;
    std::string currentObject = "Object01";
    int currentPrice = 0;
    int furnitureCounter = -1;  // -1: browsing starts from the saved index
    int currentRequiredLevel = 0;
    FurnitureGroup furnitureGroup;
    bool tutorial = false;  // set once the player has browsed furniture

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Rooms hand over what their button pieces do (call before the first tap, e.g. in Start).
    void SetPieceAction(const std::string& objectName, PieceAction action);
    // The same on the loaded room's instance, if there is one.
    static void OnPiece(const std::string& objectName, PieceAction action);

    void toggleFurnituresWindow();
    // The window opens or closes: the browsed slot shows its saved variant again and the shelf waits
    // for the next slot to be browsed.
    void EndPreview();
    void furnitureChange(const std::string& objectName);
    void furnitureChangePrevious(const std::string& objectName);
    void buy();
    void UpdateCoinText();
    // Puts the slot's saved variant back in place, wired; an unknown or empty slot does nothing.
    void resetFurnitures(const std::string& objectName);

    // The saved keys of the loaded room: the index shown in a slot, and whether a variant is bought.
    std::string ShownKey(const std::string& objectName) const;
    std::string BoughtKey(const std::string& objectName, int index) const;
    int SavedIndex(const std::string& objectName) const;
    bool IsBought(const std::string& objectName, int index) const;

  private:
    void Browse(const std::string& objectName, int step);
    // Clears the slot and creates the variant's piece under it; null when the slot or variant is missing.
    engine::GameObject* Place(const std::string& objectName, int index);
    void Wire(const std::string& objectName, engine::GameObject& piece);
    // Title, padlock and buy button for a variant of the slot.
    void ShowOnShelf(const std::string& objectName, const Furniture& variant, int index);
    void ShowBuyButton(engine::SpritePtr picture, const std::string& text, bool coin);
    void ShowArrowsOf(const std::string& objectName);
    void LayOutSlotButtons();

    std::string sceneName_;
    std::map<std::string, PieceAction> actions_;
};

}  // namespace game
