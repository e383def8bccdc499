/*
 * Start fills the chooser through entryTemplate, gives each entry its picture's sprite and ties
 * its click to Persistent, which takes the chosen number on to painting. The content,
 * entryTemplate and numImages fields must be set before Start, or no entries appear. The back key
 * leads to the main menu.
 */
#include "game/colouring/SelectImageScreen.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Input.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/colouring/ColoringBookAudioManager.h"
#include "game/colouring/MyUtils.h"
#include "game/colouring/Persistent.h"

namespace game::colouring {

void SelectImageScreen::Start() {
    if (!persistent) persistent = Persistent::instance;
    if (!content || !entryTemplate) return;
    auto& assets = engine::AssetRegistry::Get();
    for (int i = 1; i <= numImages; ++i) {
        engine::Button& entry = entryTemplate(*content, i);
        entry.transform().localScale = {1, 1, 1};
        const auto& children = entry.transform().children();
        if (!children.empty())
            if (auto* picture = children.front()->gameObject().GetComponent<engine::Image>())
                picture->sprite = assets.GetSprite(Persistent::PicturePath(i, Persistent::WHITESUFFIX));
        // The number is captured by value, so each button keeps its own; persistent is read
        // through this at click time.
        entry.onClick.AddListener([this, i] {
            ColoringBookAudioManager::PlayHint();
            if (persistent) persistent->SetSelectedImageAndPaint(i);
        });
    }
}

void SelectImageScreen::Update() {
    if (input().BackPressed()) GoHome();
}

void SelectImageScreen::GoHome() {
    ColoringBookAudioManager::PlayHint();
    MyUtils::ChangeScene(Persistent::MAIN_MENU_SCENE_NAME);
}

}  // namespace game::colouring
