#pragma once
// The gallery of saved pictures, newest first: touch one to go on colouring it, hold it for the menu
// that views or deletes it.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game::colouring {

class Persistent;

class GalleryController : public engine::Component {
  public:
    static constexpr float LONG_PRESS_SECONDS = 1.0f;

    engine::GameObject* content = nullptr;
    // Makes one entry under content (a picture, a button, a long press, the picture as first child).
    std::function<engine::GameObject&(engine::GameObject& content, int index)> entryTemplate;
    engine::GameObject* contextMenu = nullptr;
    float scaleFactor = 1.0f;
    std::string selectedPath;
    Persistent* persistent = nullptr;
    engine::GameObject* btnInstance = nullptr;
    std::vector<engine::GameObject*> instancesList;
    std::vector<std::filesystem::path> sortedFiles;

    void Start() override;
    void Update() override;

    void ViewFile();
    void DeleteFile();
    void LoadFile();
    void CancelContextMenu();
    const std::string& GetSelectedPath() const { return selectedPath; }
    // Opens a saved file for colouring.
    void OpenForColouring(const std::string& path);

  private:
    void FillList();
    void ClearList();
    engine::Task LoadThumbnails(std::vector<std::filesystem::path> files,
                                std::vector<engine::GameObject*> entries);
};

}  // namespace game::colouring
