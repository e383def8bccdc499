#pragma once
// The seven energies that run down in real time, also while the game is closed (persistent, single
// instance): the 15-second energy timer, the reminder timer and the notifications scheduled on pause.

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIEvent.h"

namespace game {

class EnergyHandler : public engine::Component {
  public:
    // One energy: its working copy and the start of its running countdown.
    class Energy {
      public:
        std::string energyValueString;  // the energy name, also its saved key
        std::string dateLastUpdated;    // the key of its time stamp: name + "_Time"
        float energyValue = DEFAULT_ENERGY;
        engine::DateTime date;       // moment of the last decay step
        double countdownTime = 1.0;  // minutes in which the energy loses one point
    };

    static EnergyHandler* instance;

    // Who says a reminder in the room: the room's speech balloon, while the grown-up can talk.
    struct Speaker {
        virtual ~Speaker() = default;
        virtual bool ReadyToSpeak() const = 0;
        virtual void Speak(const std::string& sentence) = 0;
    };
    static inline Speaker* speaker = nullptr;
    // Raised when the timer changed a saved energy; the room's HUD refreshes its gauges.
    static inline engine::UIEvent<> onEnergiesChanged;

    static constexpr float DEFAULT_ENERGY = 50.0f;
    static constexpr float MAX_ENERGY = 100.0f;
    static constexpr double ENERGY_TIMER_SECONDS = 15.0;
    static constexpr int REMINDER_MIN_SECONDS = 50;  // reminder pauses are 50 to 79 whole seconds
    static constexpr int REMINDER_MAX_SECONDS_EXCLUSIVE = 80;
    static constexpr float REMINDER_THRESHOLD = 5.0f;  // a need below this asks for help
    static constexpr int MISS_YOU_NOTIFICATION_ID = 5;
    static constexpr int MISS_YOU_DELAY_MINUTES = 4320;  // three days
    static constexpr int NOTIFICATION_MARGIN_MINUTES = 5;
    static constexpr const char* TIME_SUFFIX = "_Time";
    // The saved energy inside 0..MAX_ENERGY, whatever an edited or damaged store holds (NaN reads as 0).
    static float StoredEnergy(const std::string& energyName);

    std::vector<Energy> energyList;        // in the order of the energy table
    bool firstStart = true;                // until the first pause-or-resume notice, which is ignored
    std::vector<std::string> emptyEnergy;  // the reminder texts of the last reminder pass

    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Changes one energy by a signed amount in both copies, clamped to 0..100, and restamps it.
    void AddEnergy(const std::string& energyName, float energyValue);
    // Stops the energy timer and schedules the notifications (pause, and the HUD's exit button).
    void GameClosingFunctions();
    void SetNotifications();

    // One pass of the energy timer: decays what is due, creates missing keys.
    void EnergyStep();
    // One pass of the reminder timer: collects the low needs and lets the grown-up ask for help.
    void CheckReminder();

    Energy* Find(const std::string& energyName);
    // The moment saved under a time-stamp key; now when the key is absent or does not parse.
    engine::DateTime ReadTimeStamp(const std::string& key) const;
    void WriteTimeStamp(const std::string& key, engine::DateTime moment) const;

  private:
    void StartEnergyTimer();
    engine::Task EnergyTimer();
    engine::Task ReminderTimer();
    engine::DateTime Now() const;

    engine::Coroutine energyTimer_;
};

}  // namespace game
