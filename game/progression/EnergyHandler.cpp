/*
 * Keeps each energy twice, as a working copy in energyList and as a saved value with a time stamp
 * in Prefs, and changes both from the time that has passed. Start fills the list and starts two
 * coroutines: one calls EnergyStep, the other CheckReminder. Pausing stops the first and schedules
 * notifications from the working copies; resuming starts it again, and the elapsed time is then
 * charged in one step. Lookups, notifications and reminders all work on the list, so they find
 * nothing before Start has run.
 */
#include "game/progression/EnergyHandler.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/frame/Messages.h"
#include "game/frame/Rooms.h"
#include "game/progression/BinaryDate.h"
#include "game/progression/NotificationManager.h"

namespace game {

using engine::DateTime;
using engine::Prefs;

EnergyHandler* EnergyHandler::instance = nullptr;

namespace {

// Everything fixed about one energy besides its saved value.
struct EnergyKind {
    const char* name;
    double countdownMinutes;
    int notificationId;        // 0: no notification
    const char* notification;  // the notification text while awake
    const char* reminder;      // message id of the grown-up's words when the need is almost empty, or null
};

// The order here becomes the order of energyList. Notification ids 1 to 4 are taken by these rows
// and 5 by MISS_YOU_NOTIFICATION_ID. A row with a nonzero id needs a notification text, since
// SetNotifications passes it on unchecked.
constexpr EnergyKind KINDS[] = {
    {Constants::LIVINGROOM_ENERGY, 2, 1, "Let\xE2\x80\x99s have fun", nullptr},  // typographic apostrophe
    {Constants::BEDROOM_ENERGY, 3, 3, "Put me to bed", "balloon.sleepy"},
    {Constants::BATHROOM_ENERGY, 1, 2, "I need to use the toilet", "balloon.toilet"},
    {Constants::KITCHENROOM_ENERGY, 1, 4, "Come and feed me", "balloon.hungry"},
    {Constants::GYMROOM_ENERGY, 1, 0, nullptr, nullptr},
    {Constants::PLAYGROUNDROOM_ENERGY, 1, 0, nullptr, nullptr},
    {Constants::STAGEROOM_ENERGY, 3, 0, nullptr, nullptr},
};

constexpr const char* WAKE_ME_UP = "Wake me up";
constexpr const char* MISS_YOU = "I miss you, come back";

// Compares the text, not the pointers, and returns a pointer into the constant table, which stays
// valid for the whole run.
const EnergyKind* KindOf(std::string_view name) {
    for (const EnergyKind& kind : KINDS)
        if (name == kind.name) return &kind;
    return nullptr;
}

// A damaged store may hold anything; an energy is always 0..100 (NaN counts as empty).
float ClampEnergy(float value) {
    // Written as a negation because every comparison with NaN is false: value <= 0 would let NaN
    // through.
    if (!(value > 0.0f)) return 0.0f;
    return std::min(value, EnergyHandler::MAX_ENERGY);
}

bool IsSleeping() {
    return Prefs::GetInt(Constants::IS_SLEEPING) == 1;
}

bool IsBedroom(std::string_view name) {
    return name == Constants::BEDROOM_ENERGY;
}

}  // namespace

void EnergyHandler::Start() {
    // Returning here also keeps the second copy from starting timers that would change the same
    // saved keys.
    if (instance && instance != this) {  // a second copy removes itself at once
        engine().Destroy(&gameObject());
        return;
    }
    BindInstance(instance);
    engine().DontDestroyOnLoad(gameObject());

    energyList.clear();
    for (const EnergyKind& kind : KINDS) {
        Energy energy;
        energy.energyValueString = kind.name;
        energy.dateLastUpdated = energy.energyValueString + TIME_SUFFIX;
        energy.energyValue = StoredEnergy(kind.name);
        // A missing stamp reads as now, so a first launch begins with no time to charge;
        // EnergyStep then writes the missing keys.
        energy.date = ReadTimeStamp(energy.dateLastUpdated);
        energy.countdownTime = kind.countdownMinutes;
        energyList.push_back(std::move(energy));
    }
    // The stamps just read may come from an earlier session, so the first step charges the time
    // the game was closed.
    StartEnergyTimer();
    StartCoroutine(ReminderTimer(), "ReminderTimer");
}

void EnergyHandler::OnApplicationPause(bool paused) {
    if (instance != this) return;  // a duplicate on its way out
    if (firstStart) {              // the notice the platform sends right after start-up
        firstStart = false;
        return;
    }
    if (paused)
        GameClosingFunctions();
    else
        StartEnergyTimer();  // its first step catches up the time spent in the background
}

float EnergyHandler::StoredEnergy(const std::string& energyName) {
    return ClampEnergy(Prefs::GetFloat(energyName, DEFAULT_ENERGY));
}

DateTime EnergyHandler::Now() const {
    return engine().clock().Now();
}

DateTime EnergyHandler::ReadTimeStamp(const std::string& key) const {
    if (!Prefs::HasKey(key)) return Now();
    const std::string text = Prefs::GetString(key);
    if (auto moment = BinaryDate::Decode(text, engine().clock().UtcOffsetTicks())) return *moment;
    engine::Log::Warning("EnergyHandler: the time stamp '" + key + "' holds '" + text +
                         "', which is no date; counting from now");
    return Now();
}

void EnergyHandler::WriteTimeStamp(const std::string& key, DateTime moment) const {
    Prefs::SetString(key, BinaryDate::Encode(moment, engine().clock().UtcOffsetTicks()));
}

void EnergyHandler::StartEnergyTimer() {
    // The old timer is stopped first, so a resume without a preceding pause does not leave two
    // running.
    if (energyTimer_) StopCoroutine(energyTimer_);
    energyTimer_ = StartCoroutine(EnergyTimer(), "EnergyTimer");
}

engine::Task EnergyHandler::EnergyTimer() {
    while (true) {
        EnergyStep();
        // Real seconds: the decay follows the wall clock, not a paused time scale.
        co_await engine::WaitForSecondsRealtime(ENERGY_TIMER_SECONDS);
    }
}

void EnergyHandler::EnergyStep() {
    const DateTime now = Now();
    // Read once per pass: the whole elapsed time is charged by whether the character sleeps now.
    const bool sleeping = IsSleeping();
    for (Energy& energy : energyList) {
        if (now.ticks < energy.date.ticks) {
            // The clock was set back: the countdown starts again now instead of waiting for the old
            // moment to come round.
            energy.date = now;
            WriteTimeStamp(energy.dateLastUpdated, now);
        }
        const double minutes = static_cast<double>(now.ticks - energy.date.ticks) /
                               static_cast<double>(DateTime::TICKS_PER_MINUTE);
        if (minutes > energy.countdownTime) {
            // Starts from the saved value, so a change made directly in storage counts; the
            // working copy serves only when the key is missing.
            float value = ClampEnergy(Prefs::GetFloat(energy.energyValueString, energy.energyValue));
            // The test above makes the ratio greater than 1, so at least one point is charged. Ten
            // minutes on the bedroom's countdown of 3 give 3.33, hence 3 points: 50 becomes 47, or
            // 53 asleep. Halves go to the even number: 61 minutes at 2 give 30.5, hence 30.
            const float steps = engine::math::RoundToEven(static_cast<float>(minutes / energy.countdownTime));
            if (sleeping && IsBedroom(energy.energyValueString))
                value = std::min(value + steps, MAX_ENERGY);
            else
                value = std::max(value - steps, 0.0f);
            energy.energyValue = value;
            // The countdown restarts from now, so the fraction lost in rounding is not carried
            // over.
            energy.date = now;
            WriteTimeStamp(energy.dateLastUpdated, now);
            Prefs::SetFloat(energy.energyValueString, value);
            // Raised after the save, so a listener that reads storage finds the new value. It
            // fires once per changed energy, which can be several times in one pass.
            onEnergiesChanged.Invoke();
        }
        if (!Prefs::HasKey(energy.dateLastUpdated)) WriteTimeStamp(energy.dateLastUpdated, now);
        if (!Prefs::HasKey(energy.energyValueString))
            Prefs::SetFloat(energy.energyValueString, energy.energyValue);
    }
}

// The pointer leads into energyList and holds only until the vector is cleared or grows.
EnergyHandler::Energy* EnergyHandler::Find(const std::string& energyName) {
    auto it = std::find_if(energyList.begin(), energyList.end(),
                           [&](const Energy& e) { return e.energyValueString == energyName; });
    return it == energyList.end() ? nullptr : &*it;
}

// A negative amount lowers the energy. Each copy is clamped after its own addition: 98 plus 5
// gives 100.
void EnergyHandler::AddEnergy(const std::string& energyName, float energyValue) {
    Energy* energy = Find(energyName);
    if (!energy) return;  // not an energy: no key is invented for it
    energy->energyValue = ClampEnergy(energy->energyValue + energyValue);
    // The running countdown (energy->date) goes on; only the saved stamp moves.
    WriteTimeStamp(energy->dateLastUpdated, Now());
    Prefs::SetFloat(energyName, ClampEnergy(StoredEnergy(energyName) + energyValue));
}

void EnergyHandler::GameClosingFunctions() {
    if (energyTimer_) StopCoroutine(energyTimer_);
    // Clears the handle so that the next StartEnergyTimer does not try to stop this coroutine
    // again. Until then no energy decays, but the stamps keep the moment to count from.
    energyTimer_ = {};
    SetNotifications();
}

void EnergyHandler::SetNotifications() {
    const std::string title = NotificationManager::ProductName();
    const bool sleeping = IsSleeping();
    for (const Energy& energy : energyList) {
        const EnergyKind* kind = KindOf(energy.energyValueString);
        if (!kind || kind->notificationId == 0) continue;
        // Five minutes after the energy would reach 0 (or, asleep, 100) at one point per countdown.
        if (sleeping && IsBedroom(energy.energyValueString)) {
            // Asleep at 40 points, the bedroom needs 60 more at 3 minutes each: 180 plus 5 gives a
            // delay of 185 minutes.
            const int delay = static_cast<int>(energy.countdownTime * (MAX_ENERGY - energy.energyValue) +
                                               NOTIFICATION_MARGIN_MINUTES);
            NotificationManager::SetNotification(kind->notificationId, title, WAKE_ME_UP, delay);
        } else {
            // The living room at 50 points, with 2 minutes a point, gives 100 plus 5, so 105
            // minutes.
            const int delay =
                static_cast<int>(energy.countdownTime * energy.energyValue) + NOTIFICATION_MARGIN_MINUTES;
            NotificationManager::SetNotification(kind->notificationId, title, kind->notification, delay);
        }
    }
    NotificationManager::SetNotification(MISS_YOU_NOTIFICATION_ID, title, MISS_YOU, MISS_YOU_DELAY_MINUTES);
}

engine::Task EnergyHandler::ReminderTimer() {
    auto pause = [this] {
        return engine().random().Range(REMINDER_MIN_SECONDS, REMINDER_MAX_SECONDS_EXCLUSIVE);
    };
    // Waits before the first check, so no reminder comes right at start-up. Each pause is drawn
    // anew.
    co_await engine::WaitForSeconds(pause());
    while (true) {
        CheckReminder();
        co_await engine::WaitForSeconds(pause());
    }
}

void EnergyHandler::CheckReminder() {
    // Cleared before the conditions below, so a pass that stops early leaves no sentences from the
    // previous one.
    emptyEnergy.clear();
    const std::string scene = engine().scenes().activeSceneName();
    if (!Rooms::Has(scene, &Room::reminders)) return;
    if (!IsGrownUp() || IsSleeping()) return;
    if (!speaker || !speaker->ReadyToSpeak()) return;
    for (const Energy& energy : energyList) {
        const EnergyKind* kind = KindOf(energy.energyValueString);
        // The comparison is strict: 4.9 asks for help, 5 does not. Energies without a reminder id
        // in the table never ask, however low they are.
        if (kind && kind->reminder && energy.energyValue < REMINDER_THRESHOLD)
            emptyEnergy.emplace_back(Messages::Text(kind->reminder));
    }
    if (emptyEnergy.empty()) return;
    // The upper bound is exclusive, so two sentences give 0 or 1. The empty check has to come
    // first, because an empty list has no valid index.
    const int pick = engine().random().Range(0, static_cast<int>(emptyEnergy.size()));
    speaker->Speak(emptyEnergy[static_cast<size_t>(pick)]);
}

}  // namespace game
