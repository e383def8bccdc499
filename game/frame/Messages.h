#pragma once
// The message catalogue (assets/data/Messages.json): every fixed sentence the game shows the player, by id,
// and the name of the voice line the pet says it with (sounds/voice/<shade>/<line>, made at build time).

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Messages {
  public:
    static constexpr const char* DATA_PATH = "Messages";

    struct Entry {
        std::string id;
        std::string text;                           // may hold blanks {0}, {1}, ... the game fills in
        std::vector<std::vector<std::string>> say;  // fillings spoken as whole sentences: lines <id>.1, ...
    };

    // The text of an id; an unknown id logs one error and reads as itself, so the fault shows on screen.
    static const std::string& Text(std::string_view id);
    // The text with {0}, {1}, ... replaced by the arguments in order.
    static std::string Format(std::string_view id, std::initializer_list<std::string_view> args);
    // The voice line that says this sentence: "<id>" for a fixed one, "<id>.<n>" for a listed filling, and
    // for any other filling "<id>" (the words before the blank); empty when the catalogue does not hold it.
    static std::string LineOf(std::string_view sentence);
    // What the line says: the sentence, or for a sentence with blanks the words before the first one.
    static std::string Spoken(const Entry& entry);
    static std::string Fill(std::string_view text, const std::vector<std::string>& args);

    static const std::vector<Entry>& All();
};

// A catalogue id that reads as its text, so a named constant can stand where the sentence stood.
class Message {
  public:
    constexpr explicit Message(const char* id) : id_(id) {}
    constexpr const char* id() const { return id_; }
    const std::string& text() const { return Messages::Text(id_); }
    operator const std::string&() const { return text(); }  // NOLINT: stands for its text
    // Good for the whole run: the catalogue is read once and never changes.
    const char* c_str() const { return text().c_str(); }
    friend bool operator==(const Message& message, std::string_view text) { return message.text() == text; }
    friend std::ostream& operator<<(std::ostream& out, const Message& message);

  private:
    const char* id_;
};

}  // namespace game
