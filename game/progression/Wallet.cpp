#include "game/progression/Wallet.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/motion/Tween.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/frame/Constants.h"
#include "game/progression/Coin.h"

namespace game {

using engine::Prefs;
using engine::Vector2;
using engine::Vector3;
using engine::ui::Anchors;

Wallet* Wallet::instance = nullptr;

namespace {
constexpr int COIN_LAYER_SORTING_ORDER = 500;  // over the HUD's panels, under the loading overlay
constexpr Vector2 PLATE_SIZE{320, 110};
constexpr Vector2 PLATE_COIN{-106, 1};  // the coin drawn on the plate, from the plate's centre
constexpr float BOUNCE = 0.12f;
constexpr float BOUNCE_SECONDS = 0.2f;

void WriteBalance(int balance) {
    Prefs::SetInt(Constants::COINS, balance);
}

// There is no upper limit, but an int must not wrap round.
int Added(int balance, int value) {
    const int64_t sum = static_cast<int64_t>(balance) + value;
    return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}
}  // namespace

void Wallet::Start() {
    BindInstance(instance);
    if (!coinPrefab) coinPrefab = Coin::Template();
    UpdateUI();
}

int Wallet::GetAmount() const {
    return Balance();
}

// A damaged store's negative balance reads as none, so nothing can be bought with it.
int Wallet::Balance() {
    return std::max(Prefs::GetInt(Constants::COINS, 0), 0);
}

void Wallet::UpdateUI() {
    const std::string balance = std::to_string(GetAmount());
    if (!coinText) return;
    coinText->SetText(balance);
    if (!coinAdsText) return;
    coinAdsText->SetText(balance);
}

void Wallet::IncreaseCoins(int value, engine::Transform* startPosition) {
    Reward(value, startPosition, true);
}

void Wallet::IncreaseCoinsDontUpdateUI(int value, engine::Transform* startPosition) {
    Reward(value, startPosition, false);
}

void Wallet::IncreaseCoins(int value) {
    Deposit(value);
}

void Wallet::Deposit(int value) {
    WriteBalance(Added(Balance(), value));
}

bool Wallet::DecreaseCoins(int value) {
    const int64_t left = static_cast<int64_t>(GetAmount()) - value;
    if (left < 0) return false;
    WriteBalance(static_cast<int>(std::min<int64_t>(left, INT_MAX)));
    UpdateUI();
    return true;
}

void Wallet::Reward(int value, engine::Transform* startPosition, bool refresh) {
    // The balance is saved before the first coin flies: the shower is only decoration.
    WriteBalance(Added(GetAmount(), value));
    Prefs::Save();
    if (startPosition && value > 0)
        StartCoroutine(CoinShower(std::min(value, MAX_FLYING_COINS), &startPosition->gameObject()));
    if (refresh) UpdateUI();
}

engine::RectTransform* Wallet::Layer() {
    return coinLayer ? coinLayer : gameObject().GetComponent<engine::RectTransform>();
}

engine::Task Wallet::CoinShower(int count, engine::Handle<engine::GameObject> start) {
    Vector3 startPoint;
    for (int i = 0; i < count; ++i) {
        co_await engine::WaitForSeconds(COIN_INTERVAL);
        engine::RectTransform* layer = Layer();
        if (!layer || !coinPrefab) co_return;
        // The start may move (or vanish) while the shower runs: the coins follow it, or its last place.
        if (start)
            if (auto point = Coin::PointIn(*layer, *start)) startPoint = *point;
        engine::GameObject& object = engine().Instantiate(coinPrefab, &layer->transform(), "Coin");
        object.transform().localPosition = startPoint;
        Coin* coin = object.GetComponent<Coin>();
        if (!coin) continue;
        auto& random = engine().random();
        const Vector3 scatter{random.Range(-SCATTER_XY, SCATTER_XY), random.Range(-SCATTER_XY, SCATTER_XY),
                              random.Range(-SCATTER_Z, SCATTER_Z)};
        coin->MoveTo(startPoint + scatter * Coin::UNIT);
        coin->onArrived = [this] { BounceCounter(); };
        if (coinEndPosition) coin->FlyTo(coinEndPosition->gameObject());
    }
}

void Wallet::BounceCounter() {
    if (!coinCounter) return;
    engine::Transform& plate = coinCounter->transform();
    engine::Tween::KillTweensOf(plate, true);  // back to rest before the next bounce
    engine::Tween::PunchScale(plate, {BOUNCE, BOUNCE, 0}, BOUNCE_SECONDS);
}

Wallet& Wallet::CreateCounter(engine::GameObject& canvas, Anchors anchors, Vector2 position) {
    auto& assets = engine::AssetRegistry::Get();
    auto& plate = engine::ui::CreateImage(canvas, "coinCounter", assets.GetSprite("ui/hud/coin_counter"),
                                          anchors, PLATE_SIZE, position);
    auto& text = engine::ui::CreateText(plate.gameObject(), "coinText", "0", 54, Anchors::Stretch(),
                                        {-115, -30}, {42, 1});
    text.bestFit = true;
    auto& coinIcon =
        engine::ui::CreateRect(plate.gameObject(), "CoinIcon", Anchors::Center(), {94, 94}, PLATE_COIN);

    engine::GameObject& layer =
        engine::ui::CreateNestedCanvas(canvas, "FlyingCoins", COIN_LAYER_SORTING_ORDER);
    // Rewards fly from the middle of the screen until the room names its own start.
    auto& start = engine::ui::CreateRect(layer, "coinStartPosition", Anchors::Center(), {10, 10}, {0, -150});

    auto& wallet = layer.AddComponent<Wallet>();
    wallet.coinText = &text;
    wallet.coinEndPosition = &coinIcon.transform();
    wallet.coinStartPosition = &start.transform();
    wallet.coinCounter = &plate.gameObject();
    return wallet;
}

}  // namespace game
