/*
 * Hides the card of a panel while a panel opened over it is active. Attach copies the panel
 * pointers from the HUD into a table of parents and children, and LateUpdate compares that table
 * with the panels' active state each frame, so code that opens or closes a panel need not report
 * it.
 */
#include "game/ui/hud/PanelStack.h"

#include <algorithm>
#include <iterator>

#include "game/ui/UIButtonHandler.h"
#include "game/ui/hud/HudKit.h"

namespace game {

using engine::GameObject;

PanelStack& PanelStack::Attach(UIButtonHandler& hud) {
    auto& stack = hud.gameObject().AddComponent<PanelStack>();
    struct Row {
        GameObject* parent;
        std::vector<GameObject*> children;
    };
    // The advertisement panel is both a child and a parent: with it, the coins panel and the
    // purchase panel all open, only the purchase card stays visible.
    const Row rows[] = {
        {hud.settingsPanel, {hud.infoPanel, hud.exitPanel, hud.purchaseItemPanel}},
        {hud.potionCabinet, {hud.purchaseItemPanel}},
        {hud.coinsAdsPanel, {hud.advertisementPanel, hud.purchaseItemPanel}},
        {hud.advertisementPanel, {hud.purchaseItemPanel}},
    };
    for (const Row& row : rows) {
        // Pointers are copied once, so a panel still null here stays out of the table.
        if (!row.parent) continue;
        Cover cover{row.parent, &hud::CardOf(*row.parent), {}};
        std::copy_if(row.children.begin(), row.children.end(), std::back_inserter(cover.children),
                     [](GameObject* child) { return child != nullptr; });
        stack.covers_.push_back(std::move(cover));
    }
    return stack;
}

void PanelStack::LateUpdate() {
    for (const Cover& cover : covers_) {
        const bool covered =
            cover.parent->activeSelf() && std::any_of(cover.children.begin(), cover.children.end(),
                                                      [](GameObject* child) { return child->activeSelf(); });
        if (cover.card->activeSelf() == covered) cover.card->SetActive(!covered);
    }
}

}  // namespace game
