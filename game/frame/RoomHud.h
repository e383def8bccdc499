#pragma once
// What the parts below the HUD ask of the room's HUD without knowing it: the gauge animation of an energy
// change, and a message in the purchase panel. The HUD attaches itself when it starts and leaves when it
// goes; without a HUD the requests do nothing.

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

  private:
    static inline Port* port_ = nullptr;
};

}  // namespace game
