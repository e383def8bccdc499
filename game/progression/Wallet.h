#pragma once
// The coin balance of the room (one per room scene): the one way to earn and spend coins, the coin
// counter it keeps up to date, and the shower of flying coins that shows an earning.

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace game {

class Wallet : public engine::Component {
  public:
    static Wallet* instance;

    static constexpr int MAX_FLYING_COINS = 20;
    static constexpr double COIN_INTERVAL = 0.1;
    static constexpr float SCATTER_XY = 0.7f;  // world units around the start, both ends included
    static constexpr float SCATTER_Z = 0.5f;

    engine::Prefab coinPrefab;                       // one flying coin
    engine::Transform* coinStartPosition = nullptr;  // where most rewards fly from
    engine::Transform* coinEndPosition = nullptr;    // the coin on the counter
    engine::Text* coinText = nullptr;                // the HUD's coin counter
    engine::Text* coinAdsText = nullptr;             // the counter on the free-coins panel
    engine::GameObject* coinCounter = nullptr;       // the counter's plate, which bounces as coins land
    // The layer the coins fly on: this object's rectangle unless set.
    engine::RectTransform* coinLayer = nullptr;

    void Start() override;

    // Adds the coins, flies them from startPosition (none: no coins fly), saves at once and refreshes
    // both counters.
    void IncreaseCoins(int value, engine::Transform* startPosition);
    // The same without refreshing the counters (the scene is left right after).
    void IncreaseCoinsDontUpdateUI(int value, engine::Transform* startPosition);
    // Adds the coins only: nothing flies, nothing is refreshed or flushed.
    void IncreaseCoins(int value);
    // False, and no change, when the balance would fall below 0; else spends and refreshes.
    bool DecreaseCoins(int value);
    int GetAmount() const;
    // The saved balance, never below 0 (a damaged store may hold anything).
    static int Balance();
    // Adds to the saved balance without a wallet in the scene; the sum never wraps round.
    static void Deposit(int value);
    // Writes the balance into the counter, then into the free-coins counter (stops at a missing one).
    void UpdateUI();

    // Builds the coin counter on the canvas (anchors and position place its plate) with the wallet and
    // the layer on which its coins fly over everything else of the canvas.
    static Wallet& CreateCounter(engine::GameObject& canvas,
                                 engine::ui::Anchors anchors = engine::ui::Anchors::TopLeft(),
                                 engine::Vector2 position = {24, -24});

  private:
    void Reward(int value, engine::Transform* startPosition, bool refresh);
    engine::Task CoinShower(int count, engine::Handle<engine::GameObject> start);
    engine::RectTransform* Layer();
    void BounceCounter();
};

}  // namespace game
