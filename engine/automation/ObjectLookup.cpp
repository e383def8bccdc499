/*
 * Turns a name, a path or a child index into scene objects. The whole text is tried as an object
 * name first; only when that finds nothing is it split at slashes, and a set of candidates is then
 * narrowed part by part. The single-match lookup builds on this and lists the paths of what it
 * found when the count is not one. No state is kept between calls.
 */
#include "engine/automation/ObjectLookup.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine::lookup {
namespace {

// Candidates listed in an ambiguity message.
constexpr std::size_t MAX_LISTED = 6;

// Keeps empty parts: "a//b" gives "a", "" and "b", which lets FindAll refuse the path.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

// The limit of six digits keeps std::stoul in FindAll within range; a longer run of digits is
// looked up as a name.
bool IsIndex(const std::string& part) {
    return !part.empty() && part.size() <= 6 &&
           std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
}

// If one A lies inside another, "A/B" reaches the same B from both. Listed twice, it would look
// ambiguous to FindUnique.
void AddOnce(std::vector<GameObject*>& out, GameObject* object) {
    if (std::find(out.begin(), out.end(), object) == out.end()) out.push_back(object);
}

void CollectBelow(const GameObject& object, const std::string& name, std::vector<GameObject*>& out) {
    for (Transform* child : object.transform().children()) {
        GameObject& c = child->gameObject();
        // Skips everything below the object too.
        if (c.destroyRequested()) continue;
        if (c.name == name) AddOnce(out, &c);
        CollectBelow(c, name, out);
    }
}

}  // namespace

std::vector<GameObject*> FindAll(Engine& engine, const std::string& name, bool includeInactive) {
    std::vector<GameObject*> found = engine.FindAll(name, includeInactive);
    // A name that is itself an object's name wins over reading it as a path.
    if (!found.empty() || name.find('/') == std::string::npos) return found;
    const std::vector<std::string> parts = Split(name);
    if (std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty(); })) return {};
    // Inactive objects stay candidates along the way; activity is judged only on the final
    // matches.
    std::vector<GameObject*> current = engine.FindAll(parts.front(), true);
    for (std::size_t i = 1; i < parts.size() && !current.empty(); ++i) {
        std::vector<GameObject*> next;
        for (GameObject* object : current) {
            if (IsIndex(parts[i])) {
                const auto& children = object->transform().children();
                // Counts every child, including those about to be destroyed, so their siblings
                // keep their indices.
                const std::size_t index = std::stoul(parts[i]);
                if (index < children.size() && !children[index]->gameObject().destroyRequested())
                    AddOnce(next, &children[index]->gameObject());
            } else {
                CollectBelow(*object, parts[i], next);
            }
        }
        current = std::move(next);
    }
    if (!includeInactive) std::erase_if(current, [](GameObject* o) { return !o->activeInHierarchy(); });
    return current;
}

GameObject* FindUnique(Engine& engine, const std::string& name, bool includeInactive, std::string& error) {
    const std::vector<GameObject*> found = FindAll(engine, name, includeInactive);
    if (found.size() == 1) return found.front();
    error = "one " + std::string(includeInactive ? "" : "active ") + "object named \"" + name + "\", found " +
            std::to_string(found.size());
    // With eight matches the message says "found 8", lists six paths and ends in ", ...".
    for (std::size_t i = 0; i < found.size() && i < MAX_LISTED; ++i)
        error += (i == 0 ? ": " : ", ") + PathOf(*found[i]);
    if (found.size() > MAX_LISTED) error += ", ...";
    return nullptr;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name + "/" + path;
    return path;
}

}  // namespace engine::lookup
