/*
 * Serves the game's fixed sentences by id and leads a finished sentence back to the voice line
 * that says it. The first request loads the JSON list into a vector of entries and an index from
 * id to position, and neither changes afterwards. Text looks an id up and Format passes the result
 * through Fill. LineOf goes the other way, trying Fill on the listed fillings before it settles
 * for a looser comparison of shape.
 */
#include "game/frame/Messages.h"

#include <algorithm>
#include <map>
#include <ostream>

#include <nlohmann/json.hpp>
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"

namespace game {

namespace {

struct Catalogue {
    std::vector<Messages::Entry> entries;
    std::map<std::string, size_t, std::less<>> byId;
};

// Reads the catalogue once; a faulty entry is logged and left out, the rest still serve.
Catalogue Read() {
    Catalogue catalogue;
    const nlohmann::json document = engine::AssetRegistry::Get().LoadJson(Messages::DATA_PATH);
    const auto list = document.find("messages");
    if (list == document.end() || !list->is_array()) {
        engine::Log::Error(std::string(Messages::DATA_PATH) + ".json: needs a list 'messages'");
        return catalogue;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& row = (*list)[i];
        const std::string where =
            std::string(Messages::DATA_PATH) + ".json: messages[" + std::to_string(i) + "]";
        // contains has to come before the brackets, because reading a missing key of a const json
        // object with [] is undefined.
        if (!row.is_object() || !row.contains("id") || !row["id"].is_string() || !row.contains("text") ||
            !row["text"].is_string()) {
            engine::Log::Error(where + ": needs a text 'id' and a text 'text'");
            continue;
        }
        Messages::Entry entry{row["id"].get<std::string>(), row["text"].get<std::string>(), {}};
        // "say" is optional. Only lists made up of strings are kept, and the number in a line name
        // counts the kept ones.
        if (auto say = row.find("say"); say != row.end() && say->is_array())
            for (const nlohmann::json& args : *say)
                if (args.is_array() &&
                    std::all_of(args.begin(), args.end(), [](const auto& a) { return a.is_string(); }))
                    entry.say.push_back(args.get<std::vector<std::string>>());
        // The stored position is the vector's size before the push below. For a repeated id
        // emplace keeps the first holder, and skipping the push keeps positions and entries in
        // step.
        if (!catalogue.byId.emplace(entry.id, catalogue.entries.size()).second) {
            engine::Log::Error(where + ": the id '" + entry.id + "' is used twice");
            continue;
        }
        catalogue.entries.push_back(std::move(entry));
    }
    return catalogue;
}

const Catalogue& Shared() {
    static const Catalogue shared = Read();
    return shared;
}

// The words before the first blank and after the last one, for a sentence of this entry with any filling.
bool HasShape(const std::string& text, std::string_view sentence) {
    const size_t first = text.find('{');
    const size_t last = text.rfind('}');
    if (first == std::string::npos || last == std::string::npos) return false;
    const std::string_view before(text.data(), first);
    const std::string_view after(text.data() + last + 1, text.size() - last - 1);
    // The strict size test asks for at least one character in place of the blank: "Hi {0}!" has 3
    // + 1 fixed characters, so "Hi Tom!" (7) fits and "Hi !" (4) does not.
    return sentence.size() > before.size() + after.size() && sentence.starts_with(before) &&
           sentence.ends_with(after);
}

}  // namespace

const std::vector<Messages::Entry>& Messages::All() {
    return Shared().entries;
}

const std::string& Messages::Text(std::string_view id) {
    const Catalogue& catalogue = Shared();
    if (auto it = catalogue.byId.find(id); it != catalogue.byId.end())
        return catalogue.entries[it->second].text;
    // Kept for the run, so the reference stays good; one line per id.
    static std::map<std::string, std::string, std::less<>> missing;
    auto [it, added] = missing.emplace(std::string(id), std::string(id));
    if (added) engine::Log::Error("The message catalogue has no '" + std::string(id) + "'");
    return it->second;
}

std::string Messages::Fill(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t close = text[i] == '{' ? text.find('}', i) : std::string_view::npos;
        if (close != std::string_view::npos) {
            const std::string_view digits = text.substr(i + 1, close - i - 1);
            if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
                const size_t n = std::stoul(std::string(digits));
                // A number beyond the arguments leaves nothing in its place: with one argument,
                // "Hi {1}!" becomes "Hi !". Braces around anything but digits are copied as they
                // stand.
                if (n < args.size()) out += args[n];
                // The loop's own step then moves past the brace, so an inserted argument is not
                // itself searched for blanks.
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string Messages::Format(std::string_view id, std::initializer_list<std::string_view> args) {
    return Fill(Text(id), std::vector<std::string>(args.begin(), args.end()));
}

// "Good night, {0}!" gives "Good night"; a text that opens with its blank gives an empty string.
std::string Messages::Spoken(const Entry& entry) {
    const size_t blank = entry.text.find('{');
    if (blank == std::string::npos) return entry.text;
    std::string before = entry.text.substr(0, blank);
    while (!before.empty() && (before.back() == ' ' || before.back() == ',')) before.pop_back();
    return before;
}

// The three passes run from strict to loose. The shape test must come last, since it would also
// accept a listed filling and return the bare id instead of, say, "<id>.1" for the first one.
// Within a pass the earlier catalogue entry wins.
std::string Messages::LineOf(std::string_view sentence) {
    const std::vector<Entry>& entries = All();
    for (const Entry& entry : entries)
        if (entry.text == sentence) return entry.id;
    for (const Entry& entry : entries)
        for (size_t n = 0; n < entry.say.size(); ++n)
            if (Fill(entry.text, entry.say[n]) == sentence) return entry.id + "." + std::to_string(n + 1);
    for (const Entry& entry : entries)
        if (HasShape(entry.text, sentence)) return entry.id;
    return {};
}

std::ostream& operator<<(std::ostream& out, const Message& message) {
    return out << message.text();
}

}  // namespace game
