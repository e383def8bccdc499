#pragma once
// What the parts below the HUD ask of the room's HUD without knowing it: the gauge animation of an energy
// change, a message in the purchase panel, and whether an item is owned (else its purchase question). The HUD
// attaches itself when it starts and leaves when it goes; without a HUD the requests do nothing.

#include <string>

namespace game {

class RoomHud {
  public:
    struct Port {
        virtual ~Port() = default;
        // Animates the energy's gauge and changes the energy by the signed amount.
        virtual void AddEnergy(const std::string& energyName, float amount) = 0;
        // The purchase panel with the message and an OK button.
        virtual void ShowMessage(const std::string& message) = 0;
        // Whether the item of the room's purchase list is owned (an item not for sale here is).
        virtual bool IsBought(const std::string& itemName) const = 0;
        // The purchase question for an item (yesNo), or the message with an OK button.
        virtual void ShowItemPurchasePanel(const std::string& itemName, bool yesNo,
                                           const std::string& optionalMessage) = 0;
    };

    RoomHud() = delete;
    static void Attach(Port* port) { port_ = port; }
    static void Detach(Port* port) {
        if (port_ == port) port_ = nullptr;
    }
    static bool attached() { return port_ != nullptr; }
    static void Reset() { port_ = nullptr; }

    static void AddEnergy(const std::string& energyName, float amount) {
        if (port_) port_->AddEnergy(energyName, amount);
    }
    static void ShowMessage(const std::string& message) {
        if (port_) port_->ShowMessage(message);
    }

    // Without a HUD nothing is for sale, so everything counts as owned.
    static bool IsBought(const std::string& itemName) { return !port_ || port_->IsBought(itemName); }
    static void OfferPurchase(const std::string& itemName) {
        if (port_) port_->ShowItemPurchasePanel(itemName, true, "");
    }

  private:
    static inline Port* port_ = nullptr;
};

}  // namespace game
