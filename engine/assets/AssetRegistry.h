#pragma once
// The engine's asset registry: sprites, sounds, prefabs and data assets addressed by resource path
// ("Clothes/Hats/None", "Textures/Furnitures/BedRoom/Object03/Prefabs/Bed"), with scene preparation
// that decodes a scene's pictures off the game thread.
//
// The game reaches its registry through AssetRegistry::Get(); tests may build their own on any folder.
// Resource paths map to files under the asset folder by kind: sprites art/<path>.png, sounds
// sounds/<path>.wav, data data/<path>.json. A missing asset logs one warning naming its path and gives a
// placeholder (a labelled picture, a silent clip, an empty object); it never returns null or throws.
// All operations may be called from any thread; sprites and clips are meant to be created on the game
// thread, and PrepareScene is what runs in the background.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/SpriteSource.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"

namespace engine {

class AudioClip;
class SceneManager;

class AssetRegistry {
  public:
    explicit AssetRegistry(std::filesystem::path root);
    ~AssetRegistry();
    AssetRegistry(const AssetRegistry&) = delete;
    AssetRegistry& operator=(const AssetRegistry&) = delete;

    // The game's registry, rooted at AssetPaths::FindRoot() on first use.
    static AssetRegistry& Get();

    const std::filesystem::path& root() const { return root_; }
    // Points the registry at another folder and forgets everything loaded from the old one.
    void SetRoot(std::filesystem::path root);

    // --- sprites ---
    // Settings (file alias, scale, pivot, border) for a resource path; used the next time it is loaded.
    void RegisterSprite(std::string path, SpriteSource source);
    // A sprite made in code, returned as it is for this path.
    void RegisterSprite(std::string path, SpritePtr sprite);
    // The sprite of a resource path, shared between callers (do not modify it); never null.
    SpritePtr GetSprite(std::string_view path);
    TexturePtr GetTexture(std::string_view path) { return GetSprite(path)->texture(); }
    // True when the path is registered or its picture file exists (no logging).
    bool HasSprite(std::string_view path) const;
    // True for the sprites GetSprite hands out in place of missing ones.
    bool IsPlaceholder(const SpritePtr& sprite) const;
    // The picture file a sprite path loads (absolute), or none for an unsafe path.
    std::optional<std::filesystem::path> SpriteFile(std::string_view path) const;

    // --- sounds ---
    // The clip of a resource path ("ui/click" -> sounds/ui/click.wav), shared; never null (a short
    // silent clip stands in for a missing one).
    std::shared_ptr<AudioClip> GetAudioClip(std::string_view path);

    // --- prefabs ---
    void RegisterPrefab(std::string path, Prefab prefab);
    bool HasPrefab(std::string_view path) const;
    // A registered prefab; for an unregistered path, one that shows the sprite of the same path on a
    // SpriteRenderer (the picture-only objects need no code), which is the labelled placeholder when
    // that picture is missing too (then one warning is logged).
    Prefab GetPrefab(std::string_view path);

    // --- data assets ---
    // A document served for this path instead of its file (tests, generated catalogues).
    void RegisterData(std::string path, nlohmann::json document);
    // The parsed document of a data path ("catalogues/food" -> data/catalogues/food.json). On failure
    // logs one error naming the file and the reason, and returns an empty object (so value() lookups
    // fall back to their defaults).
    nlohmann::json LoadJson(std::string_view path) const;
    // Like LoadJson, but reports the failure instead of logging it.
    bool TryLoadJson(std::string_view path, nlohmann::json& out, std::string& error) const;

    // --- background scene preparation ---
    // The sprite paths a scene shows at once; PrepareScene decodes their pictures ahead of time.
    void RegisterScenePreload(std::string sceneName, std::vector<std::string> spritePaths);
    // Decodes the scene's preload pictures to memory (safe off the game thread), reporting progress
    // after each file: rising, ending at exactly 1. The next GetSprite of those paths then only wraps the
    // decoded pixels into a texture.
    void PrepareScene(const std::string& sceneName, const std::function<void(float)>& report);
    // Makes PrepareScene the scene manager's background preparer, and unloads what is unused after each
    // scene is built.
    void AttachTo(SceneManager& scenes);
    // True when a decoded picture waits for its first GetSprite.
    bool IsPrepared(std::string_view path) const;

    // Forgets sprites and clips no one else holds and decoded pictures not yet used; registrations stay.
    void UnloadUnused();
    // Bytes of decoded pixels the registry holds: the textures of its sprites (each counted once) and
    // pictures decoded ahead of their first use.
    std::size_t DecodedTextureBytes() const;

  private:
    struct SpriteRequest {
        std::string path;
        std::optional<std::filesystem::path> file;
        SpriteSource source;
        std::optional<ImageData> prepared;
    };

    // Resolves a sprite path to its file and settings; caller holds the lock.
    SpriteRequest Resolve(std::string_view path) const;
    SpriteSource SettingsBeside(const std::filesystem::path& file, std::string_view path) const;
    SpritePtr Placeholder(std::string_view path, std::string_view reason);
    TexturePtr PlaceholderPicture();
    std::string OnceKey(std::string_view kind, std::string_view path) const;

    const uint64_t serial_;
    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::map<std::string, SpriteSource, std::less<>> spriteSources_;
    std::map<std::string, SpritePtr, std::less<>> registeredSprites_;
    std::map<std::string, SpritePtr, std::less<>> sprites_;
    std::map<std::string, ImageData, std::less<>> prepared_;
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    std::map<std::string, Prefab, std::less<>> prefabs_;
    struct DataDocuments;  // kept out of this header, so includers need not parse the JSON library
    std::unique_ptr<DataDocuments> data_;
    std::map<std::string, std::vector<std::string>, std::less<>> preloads_;
    std::map<const Sprite*, SpritePtr> placeholders_;  // kept alive so their addresses stay unique
    TexturePtr placeholderPicture_;
};

}  // namespace engine
