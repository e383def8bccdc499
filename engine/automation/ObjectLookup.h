#pragma once
// Finds the object a script step names among the loaded scenes: a plain name ("buttonNext"), a path
// whose parts each lie somewhere below the one before ("Character/Head/Head", "CharacterBaby/Chest"),
// or a child index after a slash ("undoText/0": the first child of undoText).

#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

namespace lookup {

// Every match, in the order the scenes hold them; inactive ones only when asked.
std::vector<GameObject*> FindAll(Engine& engine, const std::string& name, bool includeInactive);
// The one match, or null with "one [active ]object named "X", found N[: path, path, ...]".
GameObject* FindUnique(Engine& engine, const std::string& name, bool includeInactive, std::string& error);
// The names from the root down to the object ("Character/Adult/Body/Torso/Head").
std::string PathOf(const GameObject& object);

}  // namespace lookup
}  // namespace engine
