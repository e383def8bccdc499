/*
 * Turns saved indexes into pictures on the pet. The item worn in a group is stored in Prefs as an
 * index, which SavedName checks against the list that Awake fills; resetClothes then draws it
 * through Place, SetBodyTexture or WearCostume. Browsing starts at the buttons and goes through
 * clothChange, which moves clothCounter, previews the item and stores the price and level that
 * buy() reads later. Awake has to run before the pet is dressed, because with an empty list every
 * saved name comes back empty.
 */
#include "game/ui/wardrobe/WardrobeUtils.h"

#include <vector>

#include "engine/animation/CutoutRig.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/characters/BabyNappy.h"
#include "game/characters/BodyLook.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/characters/CharacterPrefabs.h"
#include "game/characters/Equipmentizer.h"
#include "game/characters/PetVoice.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/progression/Wallet.h"
#include "game/progression/XpLevel.h"
#include "game/shop/Catalogues.h"
#include "game/shop/WardrobeGroups.h"

namespace game {

using C = Constants;
using engine::Prefs;

WardrobeUtils* WardrobeUtils::instance = nullptr;

namespace {

// Sorting orders of the rig's clothing points (see assets/animation/rigs/README.md).
int PointOrder(const std::string& point) {
    // Added to CHARACTER_SORTING_ORDER when a piece is placed. The higher number lies in front: a
    // hat at 90 covers glasses at 85, and both cover hair at 66.
    if (point == C::GLASSES) return 85;
    if (point == C::HATS) return 90;
    if (point == C::HAIR) return 66;
    return 35;  // footwear
}

constexpr float BROWSED_GROUP_SCALE = 1.1f;

engine::CutoutRig* RigOf(engine::GameObject* body) {
    return body ? body->GetComponent<engine::CutoutRig>() : nullptr;
}

}  // namespace

WardrobeUtils& AddWardrobeUtils(engine::Scene& scene) {
    return scene.CreateObject("WardrobeUtils").AddComponent<WardrobeUtils>();
}

std::string WardrobeUtils::WornKey(const std::string& group) {
    return "Wardrobe_" + group + "_main";
}

// Item 3 of "Pampers" gives "Wardrobe_Pampers_3_main". The index counts within the group in
// catalogue order, so inserting or moving an item there hands a saved purchase to a different
// item.
std::string WardrobeUtils::BoughtKey(const std::string& group, int index) {
    return "Wardrobe_" + group + "_" + std::to_string(index) + "_main";
}

// An absent key also reads as 0, so nothing saved and the first item chosen are the same state. In
// a group of five items a saved 4 stays 4, while 5 or -1 becomes 0.
int WardrobeUtils::SavedIndex(const std::string& group) const {
    const int saved = Prefs::GetInt(WornKey(group), 0);
    const int count = static_cast<int>(clothesGroup.getClothes(group).size());
    // An edited or outdated store must not pick an item that is not there.
    return saved >= 0 && saved < count ? saved : 0;
}

// The range check also covers a group without items, where even index 0 gives an empty name. Place
// and ShowNappy take an empty name as nothing to draw.
std::string WardrobeUtils::ItemName(const std::string& group, int index) const {
    const std::vector<Cloth> items = clothesGroup.getClothes(group);
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)].title
                                                                : std::string();
}

int WardrobeUtils::Level() const {
    return XpLevel::LevelOf(XpLevel::Points());
}

// ------------------------------------------------------------------ lifecycle

void WardrobeUtils::Awake() {
    grownUp_ = IsGrownUp();
    inWardrobe_ = gameObject().scene().name() == C::WARDROBE;
    for (const InventoryWardrobe& row : Catalogues::Get().wardrobe.itemList)
        clothesGroup.AddToWardrobe(row.requiredLevelToUnlock, row.price, row.itemName, row.wardrobeType);
    // CostumeWorn() looks the saved index up in the list filled just above; asked any earlier it
    // would find no items and answer false, and a pet in a costume would start on the outfit
    // group.
    if (grownUp_) {
        currentObject = currentSelectedObject = CostumeWorn() ? C::COSTUMES : C::OUTFIT;
    } else {
        currentObject = currentSelectedObject = PAMPERS;
    }
    // No item has been browsed yet, so there is nothing to buy. The group and arrow buttons switch
    // it on.
    if (inWardrobe_) MakeBuyClickable(false);
    // A body assigned by the scene is kept. Otherwise the first object with the rig's name that
    // also carries a CutoutRig is taken, so a plain object of the same name is passed over.
    if (!bodyTexture) {
        const char* rigName = grownUp_ ? "Adult" : "Baby";
        for (engine::GameObject* found : gameObject().scene().FindAll(rigName, true))
            if (found->GetComponent<engine::CutoutRig>()) {
                bodyTexture = found;
                break;
            }
    }
    BindInstance(instance);
}

void WardrobeUtils::Start() {
    if (!grownUp_) {
        DressBaby();
    } else {
        const std::string scene = gameObject().scene().name();
        // These two rooms have a body picture of their own: the saved hat, glasses, shoes and
        // outfit stay off, and of the saved clothes just the hair is drawn.
        if (scene == C::BEDROOM || scene == C::GYMROOM) {
            OutfitForRoom();
            resetClothes(C::HAIR);
        } else {
            DressCharacter();
        }
    }
    UpdateCoinText();
    MarkBrowsedGroup();
    if (Prefs::GetInt(C::IS_SLEEPING) == 1) ShowSleepingSign();
}

void WardrobeUtils::ShowSleepingSign() {
    if (!sleepingSign) return;
    // A sleeping pet stays in its bed: the child sees where it is and hears why nothing changes.
    sleepingSign->SetActive(true);
    if (auto* text = sleepingSign->GetComponentInChildren<engine::Text>(true)) PetVoice::Say(text->text);
}

// ------------------------------------------------------------------ dressing

void WardrobeUtils::DressCharacter() {
    if (!grownUp_) return;
    if (gameObject().scene().name() == C::BRUSHING_ROOM)
        DefaultHat();
    else
        resetClothes(C::HATS);
    resetClothes(C::GLASSES);
    resetClothes(C::HAIR);
    resetClothes(C::FOOTWEAR);
    // The body comes last because WearCostume clears the hat, glasses and shoes and may put on a
    // hat of its own, which a later reset of the hats would replace with the saved one.
    resetClothes(CostumeWorn() ? C::COSTUMES : C::OUTFIT);
}

// The active scene's name serves as the picture's name, so a room that uses this needs a picture
// named after it in the folder of each skin.
void WardrobeUtils::OutfitForRoom() {
    if (!grownUp_) return;
    NakedCharacter();
    SetBodyTexture("Clothes/Skins/" + SavedName(C::SKINS) + "/" + engine().scenes().activeSceneName());
}

// Leaves the hair and the body picture as they are; OutfitForRoom and WearCostume set a new body
// picture right after it.
void WardrobeUtils::NakedCharacter() {
    ClearPoint(C::GLASSES);
    ClearPoint(C::HATS);
    ClearPoint(C::FOOTWEAR);
    HideCostumeParts();
}

void WardrobeUtils::DressBaby() {
    ShowNappy(SavedName(PAMPERS));
}

// DressBaby draws whatever index is saved, so the step has to come first.
void WardrobeUtils::NextPampers() {
    BabyNappy::Step(1);
    DressBaby();
}

void WardrobeUtils::PreviousPampers() {
    BabyNappy::Step(-1);
    DressBaby();
}

// Swaps the sprite on the renderer the "Nappy" bone already has, so there is no old piece to
// clear. A grown-up, a body without that bone or an empty name leaves the picture unchanged.
void WardrobeUtils::ShowNappy(const std::string& name) {
    engine::CutoutRig* rig = grownUp_ ? nullptr : RigOf(bodyTexture);
    engine::Transform* bone = rig ? rig->FindBone("Nappy") : nullptr;
    auto* renderer = bone ? bone->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer || name.empty()) return;
    renderer->sprite = engine::AssetRegistry::Get().GetSprite(InventoryWardrobe::ResourcePath(PAMPERS, name));
}

// Redraws one group from its saved index. Because it ignores what is on the pet at the moment,
// clothChange also uses it to take a preview off again.
void WardrobeUtils::resetClothes(const std::string& objectName) {
    if (objectName.empty()) return;
    if (objectName == PAMPERS) {
        DressBaby();
        UpdateCoinText();
        return;
    }
    if (!grownUp_) return;  // the baby wears only its nappy
    const std::string name = SavedName(objectName);
    if (objectName == C::GLASSES || objectName == C::HATS) {
        ClearPoint(objectName);
        Place(objectName, name, false);
    } else if (objectName == C::HAIR || objectName == C::FOOTWEAR) {
        ClearPoint(objectName);
        // The NONE item is placed without an Equipmentizer, so it does not follow the bones.
        Place(objectName, name, name != WardrobeGroups::NONE);
    } else if (objectName == C::SKINS) {
        SkinTexture(name);
    } else if (objectName == C::OUTFIT) {
        SetBodyTexture("Clothes/Skins/" + SavedName(C::SKINS) + "/" + name);
    } else if (objectName == C::COSTUMES) {
        WearCostume(name);
    }
    UpdateCoinText();
}

// Skin and clothes are one body picture, so a new skin means loading the worn outfit or costume
// again from that skin's folder. For the DIVA and PRINCESS gowns that picture is NAKED, the body
// underneath, and not one named after the costume.
void WardrobeUtils::SkinTexture(const std::string& skin) {
    if (CostumeWorn()) {
        const std::string costume = SavedName(C::COSTUMES);
        const bool gown = costume == WardrobeGroups::DIVA || costume == WardrobeGroups::PRINCESS;
        SetBodyTexture("Clothes/Costumes/" + skin + "/" + (gown ? std::string(NAKED) : costume));
    } else {
        SetBodyTexture("Clothes/Skins/" + skin + "/" + SavedName(C::OUTFIT));
    }
}

// The argument is the costume to show, while CostumeWorn() tells about the saved one; during a
// preview the two can differ. Without a costume the pet goes back to its saved clothes and outfit.
void WardrobeUtils::WearCostume(const std::string& costume) {
    if (costume.empty() || costume == WardrobeGroups::NONE) {
        HideCostumeParts();
        if (CostumeWorn()) DefaultHat();
        resetClothes(C::HATS);
        resetClothes(C::HAIR);
        resetClothes(C::GLASSES);
        resetClothes(C::FOOTWEAR);
        resetClothes(C::OUTFIT);
    } else {
        // Has to come before DressCostume, because it ends in UndressCostume and clears the points
        // that the costume's own pieces may use.
        NakedCharacter();
        if (CostumeWorn()) DefaultHat();
        const std::string skin = SavedName(C::SKINS);
        const bool gown = costume == WardrobeGroups::DIVA || costume == WardrobeGroups::PRINCESS;
        SetBodyTexture("Clothes/Costumes/" + skin + "/" + (gown ? std::string(NAKED) : costume));
        if (costume == WardrobeGroups::PIRATE_COSTUME) {
            // PlacePicture adds without clearing, so the hat point is emptied first. The pirate
            // hat is not an item of the hats group: the saved hat index becomes 0 and the picture
            // is placed by its path.
            DefaultHat();
            PlacePicture(C::HATS, PIRATE_HAT);
        }
        if (Character* pet = Character::instance) pet->DressCostume(costume);
        resetClothes(C::GLASSES);
    }
    // NakedCharacter took the shoes off in the costume branch, so the saved pair goes back on
    // here. Repeated resets do not stack pieces, since each one clears its point first.
    resetClothes(C::FOOTWEAR);
    resetClothes(C::GLASSES);
}

void WardrobeUtils::SetBodyTexture(const std::string& path) {
    if (bodyTexture && grownUp_) BodyLook::On(*bodyTexture).Wear(path);
}

void WardrobeUtils::HideCostumeParts() {
    if (Character* pet = Character::instance) pet->UndressCostume();
}

// Saves index 0 as well, so the hat worn before is forgotten and not just hidden. To empty the
// point for a moment, use ClearPoint, which leaves the saved choice alone.
void WardrobeUtils::DefaultHat() {
    ClearPoint(C::HATS);
    Place(C::HATS, WardrobeGroups::NONE, false);
    Prefs::SetInt(WornKey(C::HATS), 0);
}

void WardrobeUtils::DefaultHair() {
    ClearPoint(C::HAIR);
    Place(C::HAIR, WardrobeGroups::DEFAULT_HAIR, true);
    Prefs::SetInt(WornKey(C::HAIR), 0);
}

void WardrobeUtils::ClearPoint(const std::string& point) {
    engine::CutoutRig* rig = grownUp_ ? RigOf(bodyTexture) : nullptr;
    engine::Transform* at = rig ? rig->FindBone(point) : nullptr;
    if (!at) return;
    // Gone from sight at once; destroyed at the end of the frame.
    const std::vector<engine::Transform*> children = at->children();
    // Walks a copy of the child list, so the loop stays valid even if switching off or destroying
    // a child changes the original.
    for (engine::Transform* child : children) {
        child->gameObject().SetActive(false);
        engine().Destroy(&child->gameObject());
    }
}

void WardrobeUtils::PlacePicture(const std::string& point, const std::string& picture) {
    engine::CutoutRig* rig = grownUp_ ? RigOf(bodyTexture) : nullptr;
    engine::Transform* at = rig ? rig->FindBone(point) : nullptr;
    if (!at) return;
    const auto slash = picture.rfind('/');
    // The object is named after the last part of the path: in "Clothes/Hats/Piratehat" the last
    // slash is at 12, so the name starts at 13. Without a slash rfind gives npos, and adding 1
    // wraps to 0, which keeps the whole string.
    engine::GameObject& item = gameObject().scene().CreateObject(picture.substr(slash + 1), at);
    auto& renderer =
        item.AddComponent<engine::SpriteRenderer>(engine::AssetRegistry::Get().GetSprite(picture));
    renderer.sortingOrder = CHARACTER_SORTING_ORDER + PointOrder(point);
}

// Adds to the point without emptying it, so callers run ClearPoint first or two items would
// overlap. For glasses and hats bind has no effect, as they return before it is read.
void WardrobeUtils::Place(const std::string& group, const std::string& name, bool bind) {
    engine::CutoutRig* rig = grownUp_ ? RigOf(bodyTexture) : nullptr;
    engine::Transform* at = rig ? rig->FindBone(group) : nullptr;
    if (!at || name.empty()) return;
    const std::string picture = InventoryWardrobe::ResourcePath(group, name);
    if (group == C::GLASSES || group == C::HATS) {
        PlacePicture(group, picture);
        return;
    }
    // Hair and shoes are pieces named like the bones they follow: the hairstyle its "Hair" point on
    // the head, the shoes "FootL" and "FootR" (the right one mirrored).
    engine::GameObject& item = gameObject().scene().CreateObject(name, at);
    auto& assets = engine::AssetRegistry::Get();
    const bool shoes = group == C::FOOTWEAR;
    for (const char* bone :
         shoes ? std::vector<const char*>{"FootL", "FootR"} : std::vector<const char*>{"Hair"}) {
        engine::GameObject& piece = gameObject().scene().CreateObject(bone, &item.transform());
        auto& renderer = piece.AddComponent<engine::SpriteRenderer>(assets.GetSprite(picture));
        renderer.sortingOrder = CHARACTER_SORTING_ORDER + PointOrder(group);
        // Compared as a string_view because == on two char pointers would compare addresses, not
        // letters. One picture serves both feet.
        if (std::string_view(bone) == "FootR") renderer.flipX = true;
    }
    if (group == C::HAIR)
        if (engine::Transform* curl = rig->FindBone("HairCurl")) curl->gameObject().SetActive(false);
    if (!bind) return;
    auto& binder = item.AddComponent<Equipmentizer>();
    binder.target = bodyTexture;
    // Comes last, when the target is set and the pieces to bind already exist.
    binder.FixMe();
}

// ------------------------------------------------------------------ browsing

void WardrobeUtils::clothChange(const std::string& objectName, bool isNext) {
    if (Prefs::GetInt(C::IS_SLEEPING) == 1) {
        ShowSleepingSign();
        return;
    }
    // The baby browses only its nappies, the grown-up everything else.
    if ((objectName == PAMPERS) == grownUp_) return;
    if (title) title->SetActive(true);
    if (buyButton) buyButton->SetActive(true);
    if (objectName != currentObject) {
        resetClothes(currentObject);  // undo the preview of an item not bought
        currentObject = objectName;
        clothCounter = -1;
    }
    // These groups hang as objects on the rig, so the item shown before must be removed. Outfits,
    // skins and nappies replace a picture in place, and WearCostume does its own clearing.
    if (objectName == C::GLASSES || objectName == C::HATS || objectName == C::HAIR ||
        objectName == C::FOOTWEAR)
        ClearPoint(objectName);
    const std::vector<Cloth> items = clothesGroup.getClothes(objectName);
    if (items.empty()) return;
    const int count = static_cast<int>(items.size());
    // The first step in a group counts from the item worn. With five items and index 2 saved, next
    // shows 3; stepping back from 0 gives -1 and wraps to 4, and stepping on from 4 gives 5 and
    // wraps to 0.
    if (clothCounter == -1) clothCounter = SavedIndex(objectName);
    clothCounter += isNext ? 1 : -1;
    if (clothCounter < 0) clothCounter = count - 1;
    if (clothCounter >= count) clothCounter = 0;
    const Cloth& cloth = items[static_cast<size_t>(clothCounter)];
    ShowItem(cloth, clothCounter);

    // The preview.
    const std::string& name = cloth.title;
    if (objectName == C::GLASSES) {
        Place(C::GLASSES, name, false);
    } else if (objectName == C::HATS) {
        Place(C::HATS, name, false);
        // A hat is tried on with the default hair, and with the outfit in place of a costume. Both
        // changes are saved at the preview, so a later resetClothes does not bring the old hair or
        // costume back.
        DefaultHair();
        if (CostumeWorn()) {
            Prefs::SetInt(WornKey(C::COSTUMES), 0);
            HideCostumeParts();
            resetClothes(C::OUTFIT);
        }
    } else if (objectName == C::SKINS) {
        SkinTexture(name);
    } else if (objectName == C::OUTFIT) {
        HideCostumeParts();
        // A worn pirate costume keeps its hat on the hat point, which DefaultHat empties before
        // the outfit is shown.
        if (CostumeWorn()) DefaultHat();
        SetBodyTexture("Clothes/Skins/" + SavedName(C::SKINS) + "/" + name);
    } else if (objectName == C::FOOTWEAR) {
        Place(C::FOOTWEAR, name, name != WardrobeGroups::NONE);
    } else if (objectName == C::HAIR) {
        Place(C::HAIR, name, true);
        DefaultHat();
    } else if (objectName == C::COSTUMES) {
        WearCostume(name);
    } else if (objectName == PAMPERS) {
        ShowNappy(name);
    }
}

// Reads the keys of currentObject, so clothChange has to switch the group before calling this. The
// price and level stored here are the ones buy() charges and checks.
void WardrobeUtils::ShowItem(const Cloth& cloth, int index) {
    currentPrice = cloth.price;
    currentRequiredLevel = cloth.requiredLevelToUnlock;
    ShopShelf::ShowTitle(title, imageLock, cloth.title, cloth.requiredLevelToUnlock, Level());
    const bool bought = Prefs::GetInt(BoughtKey(currentObject, index)) == 1;
    const ShopShelf::Face face = ShopShelf::FaceOf(index == SavedIndex(currentObject), cloth.price, bought,
                                                   selectedSprite, selectSprite, buySprite);
    ShowBuyButton(face.picture, face.text, face.coin);
}

void WardrobeUtils::ShowBuyButton(const engine::SpritePtr& picture, const std::string& text, bool coin) {
    if (!buyButton) return;
    if (auto* image = buyButton->GetComponent<engine::Image>()) image->sprite = picture;
    if (engine::Text* label = ShopShelf::TextIn(buyButton)) label->SetText(text);
    if (buyButton->transform().childCount() > 1)
        buyButton->transform().GetChild(1)->gameObject().SetActive(coin);
}

void WardrobeUtils::MakeBuyClickable(bool clickable) {
    if (buyButton)
        if (auto* button = buyButton->GetComponent<engine::Button>()) button->interactable = clickable;
}

void WardrobeUtils::MarkBrowsedGroup() {
    // Raised and ringed, so a child sees which group the arrows step through.
    for (auto& [group, button] : groupButtons) {
        if (!button) continue;
        const bool browsed = group == currentSelectedObject;
        const float scale = browsed ? BROWSED_GROUP_SCALE : 1.0f;
        button->transform().localScale = {scale, scale, 1.0f};
        if (engine::Transform* ring = button->transform().Find("ring")) ring->gameObject().SetActive(browsed);
    }
}

void WardrobeUtils::OnButton_SelectCloth(const std::string& clothType) {
    AudioManager::PlayButtonClick(audioSource);
    MakeBuyClickable(true);
    currentSelectedObject = clothType;
    MarkBrowsedGroup();
    // Choosing a group steps forward at once: with index 0 saved, item 1 is the first one seen.
    // Pressing the same group again goes on to the next item.
    nextCloth(currentSelectedObject);
}

void WardrobeUtils::OnButton_NextCloth() {
    AudioManager::PlayButtonClick(audioSource);
    MakeBuyClickable(true);
    nextCloth(currentSelectedObject);
}

void WardrobeUtils::OnButton_PreviousCloth() {
    AudioManager::PlayButtonClick(audioSource);
    MakeBuyClickable(true);
    previousCloth(currentSelectedObject);
}

void WardrobeUtils::buy() {
    // A negative clothCounter means that no item of the group has been shown yet, so there is no
    // index to buy.
    if (Level() < currentRequiredLevel || clothCounter < 0) return;
    const std::string key = BoughtKey(currentObject, clothCounter);
    bool bought = Prefs::GetInt(key) == 1;
    // The wallet is asked just for an item not yet bought, so wearing an owned one again costs
    // nothing. The purchase is saved only after DecreaseCoins has returned true.
    if (!bought && Wallet::instance && Wallet::instance->DecreaseCoins(currentPrice)) {
        Prefs::SetInt(key, 1);
        bought = true;
        AudioManager::PlayEffect(audioSource, purchaseSound);
    } else {
        AudioManager::PlayButtonClick(audioSource);
    }
    if (bought) {
        // An outfit and a costume exclude each other: wearing one forgets the other. Only a real
        // choice does, so pressing an item the player cannot afford loses nothing.
        if (currentObject == C::COSTUMES) Prefs::DeleteKey(WornKey(C::OUTFIT));
        // A deleted key reads as 0, which makes CostumeWorn() false, so the outfit is what
        // DressCharacter puts on next time.
        if (currentObject == C::OUTFIT) Prefs::DeleteKey(WornKey(C::COSTUMES));
        Prefs::SetInt(WornKey(currentObject), clothCounter);
        ShowBuyButton(selectedSprite, CURRENT, false);
    }
    UpdateCoinText();
}

std::string WardrobeUtils::ReturnScene() const {
    // The wardrobe itself is ruled out too, or the back button would open the scene it is meant to
    // leave.
    const std::string saved = Prefs::GetString(C::PREVIOUS_LOADED_SCENE);
    // Only a scene of the game: an edited store must not strand the child.
    return !saved.empty() && saved != C::WARDROBE && engine().scenes().IsRegistered(saved) ? saved
                                                                                           : C::BEDROOM;
}

void WardrobeUtils::OnButton_Back() {
    AudioManager::PlayButtonClick(audioSource);
    engine().scenes().LoadScene(ReturnScene());
}

// Does nothing outside the wardrobe scene, which lets resetClothes call it in every room.
void WardrobeUtils::UpdateCoinText() {
    if (!inWardrobe_ || !coinText) return;
    coinText->text = std::to_string(Wallet::Balance());
}

}  // namespace game
