/*
 * Runs one falling-blocks game from enable to disable. Each FixedUpdate adds 0.02 s, and when
 * _delay is reached StepPass drops the shape a row or, if none is falling, brings in the next;
 * buttons and keys move the same shape between steps. The shape object keeps the cells, while the
 * pictures follow only when PlaceAtIndex is called. That is why cleared rows leave the grid at
 * once but blink and close up on screen later, with shouldWaitToCompleteAnimation holding back the
 * next shape meanwhile.
 */
#include "game/minigames/blocks/MiniGame3GameScene.h"

#include <string>

#include "engine/core/Input.h"
#include "engine/scene/Engine.h"
#include "game/minigames/blocks/MiniGame3UIManager.h"

namespace game {

using engine::Vector2;

MiniGame3GameScene* MiniGame3GameScene::instance = nullptr;
Vector2 MiniGame3GameScene::initialPosition;
const Vector2 MiniGame3GameScene::initialIndex{5, 21};

void MiniGame3GameScene::Awake() {
    BindInstance(instance);
}

void MiniGame3GameScene::OnEnable() {
    NewGame();
}

void MiniGame3GameScene::OnDisable() {
    ClearBoard();
}

void MiniGame3GameScene::NewGame() {
    ClearBoard();
    shape = std::make_unique<MiniGame3Shape>();
    // Drawn before anything falls, because NewShape takes its type and colour from the drawn next
    // shape. The first shape itself appears when the first delay of 1 s has run out.
    shape->DrawNextShape(engine().random());
    ShowNextShape();
    isDownButtonPressed = isLeftButtonPressed = isRightButtonPressed = false;
    shouldWaitToCompleteAnimation = false;
    _timeElapsed = 0.0f;
    isGameOver = false;
    _levelDelay = _delay = FIRST_DELAY;
    currentLevel = 1;
    currentScore = 0;
    linesDeleted = 0;
    // The grid's lower-left corner: the board's place minus half the board picture.
    const engine::Vector3 at = transform().position();
    // Without a board picture half is zero, and the grid's corner is the board's own position.
    const Vector2 half = gameplayMatrix ? Vector2{gameplayMatrix->bounds().width * 0.5f,
                                                  gameplayMatrix->bounds().height * 0.5f}
                                        : Vector2{};
    initialPosition = {at.x - half.x, at.y - half.y};
    stepping_ = true;
    RefreshTexts();
}

// The shape keeps plain pointers to blocks that live on the children of generatedObjects, so it is
// dropped together with them. Later code tests shape for null for this reason.
void MiniGame3GameScene::ClearBoard() {
    stepping_ = false;
    if (generatedObjects)
        for (engine::Transform* child : generatedObjects->transform().children())
            engine().Destroy(&child->gameObject());
    shape.reset();
}

void MiniGame3GameScene::FixedUpdate() {
    if (stepping_) StepPass();
}

void MiniGame3GameScene::StepPass() {
    if (!shape) return;
    _timeElapsed += STEP;
    // The small margin absorbs float rounding: fifty additions of 0.02 may end just under 1.0,
    // which would otherwise cost one more pass.
    if (_timeElapsed + 1e-5f >= _delay) {
        _timeElapsed = 0.0f;
        // ShapeStep is also false in the pass that settles a shape, so with no row cleared the
        // next shape arrives in that same pass. With rows cleared, due steps do nothing until
        // SettleRows lowers the flag.
        if (!ShapeStep() && !shouldWaitToCompleteAnimation && !isGameOver) {
            // Undoes a fast drop, so a down button still held does not rush the new shape.
            _delay = _levelDelay;
            if (!NewShape()) isGameOver = true;
        }
    }
    if (isGameOver) {
        // Stepping stops first, so the manager is told of the end only once per game.
        stepping_ = false;
        if (MiniGame3UIManager::instance) MiniGame3UIManager::instance->OnGameOver();
    }
}

bool MiniGame3GameScene::ShapeStep() {
    if (!shape || shape->shapeObjects.size() != 4) return false;
    if (shape->Move({0, -1})) {
        PlaceShape();
        return true;
    }
    if (MiniGame3UIManager::instance)
        MiniGame3UIManager::instance->PlaySound(MiniGame3UIManager::instance->setShape);
    // Settling must come before RemoveRows, since it enters the blocks into the grid where full
    // rows are looked for. Rows are cleared even when this shape ended the game.
    if (shape->Settle()) isGameOver = true;
    RemoveRows();
    return false;
}

bool MiniGame3GameScene::NewShape() {
    if (!shape || !generatedObjects) return false;
    shape->shapeType = shape->nextShapeType;
    shape->shapeColor = shape->nextShapeColor;
    shape->isRotated = false;
    MiniGame3Shape::Cells cells;
    // The shape's points are offsets from the spawn cell: the bar's (-2, 1) becomes cell (3, 22).
    for (Vector2 point : MiniGame3Shape::Points(shape->shapeType))
        cells.push_back({point.x + initialIndex.x, point.y + initialIndex.y});
    for (size_t i = 0; i < cells.size(); ++i) {
        auto& object = generatedObjects->CreateChild("box");
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        // The remainder keeps the index in range when there are fewer pictures than colours.
        if (!colorBoxes.empty())
            renderer.sprite = colorBoxes[static_cast<size_t>(shape->shapeColor) % colorBoxes.size()];
        renderer.sortingOrder = 2;
        auto& block = object.AddComponent<MiniGame3Box>();
        block._initialPosition = initialPosition;
        block.blockSize = blockSize;
        block.depth = depth;
        block.SetIndex(cells[i]);
        block.PlaceAtIndex();
        shape->shapeObjects.push_back(&block);
        shape->box = &block;
    }
    shape->DrawNextShape(engine().random());
    ShowNextShape();
    // Tested only after the blocks are made, so a shape without room is still seen on the board
    // when the game ends.
    return shape->IsValid(cells);
}

void MiniGame3GameScene::RemoveRows() {
    int removed = 0;
    // From the top down, because RemoveRow shifts everything above the row by one. With rows 1 and
    // 3 full, taking 3 first leaves row 1 where it was.
    for (int row = MiniGame3Shape::TOP_ROW; row >= 0; --row) {
        if (!shape->IsFull(row)) continue;
        // The list is handed to the coroutine by value, so it outlives this loop. Handles let
        // Blink skip a block that was destroyed in the meantime.
        std::vector<engine::Handle<engine::GameObject>> blocks;
        for (MiniGame3Box* block : shape->RemoveRow(row)) blocks.emplace_back(&block->gameObject());
        StartCoroutine(Blink(std::move(blocks)));
        ++removed;
    }
    if (removed == 0) return;
    shouldWaitToCompleteAnimation = true;
    StartCoroutine(SettleRows());
    // Scored with the level before any rise below: 2 rows at level 3 give 60.
    currentScore += removed * currentLevel * 10;
    const int before = linesDeleted;
    linesDeleted += removed;
    // A smaller remainder means a multiple of ten was reached or passed: 9 rows to 11 compares 1
    // with 9. A shape fills at most four rows, so one rise is enough.
    if (linesDeleted % ROWS_PER_LEVEL < before % ROWS_PER_LEVEL) {
        ++currentLevel;
        _levelDelay -= LEVEL_STEP;  // no lower limit: from level 12 on a shape falls on every step
        _delay = _levelDelay;
    }
    RefreshTexts();
}

engine::Task MiniGame3GameScene::Blink(std::vector<engine::Handle<engine::GameObject>> blocks) {
    auto show = [&blocks](bool visible) {
        for (auto& block : blocks)
            if (block) block->SetActive(visible);
    };
    // Hidden at 0.2 and 0.4 s, back at 0.3 and 0.5 s, gone at 0.6 s.
    co_await engine::WaitForSeconds(0.2);
    show(false);
    co_await engine::WaitForSeconds(0.1);
    show(true);
    co_await engine::WaitForSeconds(0.1);
    show(false);
    co_await engine::WaitForSeconds(0.1);
    show(true);
    co_await engine::WaitForSeconds(0.1);
    for (auto& block : blocks)
        if (block) engine().Destroy(block.get());
}

// Waits 0.9 s, longer than the 0.6 s blink, so the blocks above drop only after the cleared ones
// are gone. Their cells were already lowered by RemoveRow.
engine::Task MiniGame3GameScene::SettleRows() {
    co_await engine::WaitForSeconds(ROWS_SETTLE);
    if (MiniGame3UIManager::instance)
        MiniGame3UIManager::instance->PlaySound(MiniGame3UIManager::instance->deleteRow);
    if (shape)
        for (MiniGame3Box* block : shape->gridObjects) block->PlaceAtIndex();
    shouldWaitToCompleteAnimation = false;
}

void MiniGame3GameScene::PlaceShape() {
    for (MiniGame3Box* block : shape->shapeObjects) block->PlaceAtIndex();
}

void MiniGame3GameScene::ShowNextShape() {
    if (!nextShape || !shape || spriteShapes.empty()) return;
    nextShape->sprite = spriteShapes[static_cast<size_t>(shape->nextShapeType - 1) % spriteShapes.size()];
}

void MiniGame3GameScene::RefreshTexts() {
    if (currentLevelText) currentLevelText->SetText(std::to_string(currentLevel));
    if (currentScoreText) currentScoreText->SetText(std::to_string(currentScore));
    if (linesDeletedText) linesDeletedText->SetText(std::to_string(linesDeleted));
}

bool MiniGame3GameScene::Paused() const {
    auto* ui = MiniGame3UIManager::instance;
    return ui && ui->pausePanel && ui->pausePanel->activeInHierarchy();
}

void MiniGame3GameScene::Side(Vector2 offset, bool& held) {
    if (Paused() || !shape) return;
    if (MiniGame3UIManager::instance) MiniGame3UIManager::instance->PlayButtonSound();
    if (shape->Move(offset)) PlaceShape();
    // Set even when the move was refused, so a shape held against a wall slides on once there is
    // room.
    held = true;
    // At most one repeat runs under this name; a new press replaces the old direction.
    StopCoroutine("SideRepeat");
    StartCoroutine(SideRepeat(offset), "SideRepeat");
}

engine::Task MiniGame3GameScene::SideRepeat(Vector2 offset) {
    while (true) {
        co_await engine::WaitForSeconds(SIDE_REPEAT);
        // Checked after the wait, so a released button ends the repeat at its next waking without
        // another move.
        if (!(isLeftButtonPressed || isRightButtonPressed) || !shape || Paused()) co_return;
        if (shape->Move(offset)) PlaceShape();
    }
}

void MiniGame3GameScene::OnButton_Left() {
    Side({-1, 0}, isLeftButtonPressed);
}

void MiniGame3GameScene::OnButton_Right() {
    Side({1, 0}, isRightButtonPressed);
}

void MiniGame3GameScene::OnButton_Rotate() {
    if (Paused() || !shape) return;
    if (MiniGame3UIManager::instance) MiniGame3UIManager::instance->PlayButtonSound();
    if (shape->Rotate()) PlaceShape();
}

void MiniGame3GameScene::OnButtonDown_PointerDown() {
    if (Paused()) return;
    if (MiniGame3UIManager::instance) MiniGame3UIManager::instance->PlayButtonSound();
    isDownButtonPressed = true;
    // Shorter than one 0.02 s pass, so the shape drops a row on every pass.
    _delay = FAST_DELAY;
}

void MiniGame3GameScene::OnButtonDown_PointerUp() {
    if (Paused()) return;
    isDownButtonPressed = false;
    _delay = _levelDelay;
}

// Update calls this for a release anywhere on the screen, so a finger that slid off its button
// still ends the hold.
void MiniGame3GameScene::handleTouchEnd() {
    if (isDownButtonPressed) _delay = _levelDelay;
    isDownButtonPressed = false;
    isLeftButtonPressed = isRightButtonPressed = false;
}

void MiniGame3GameScene::Update() {
    engine::Input& in = input();
    bool released = in.GetMouseButtonUp(0);
    for (const engine::Touch& touch : in.touches())
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
            released = true;
    // The arrow keys on a desktop: left, right, up turns, down held drops fast.
    if (in.GetKeyDown(engine::Key::Left)) OnButton_Left();
    if (in.GetKeyDown(engine::Key::Right)) OnButton_Right();
    if (in.GetKeyDown(engine::Key::Up) || in.GetKeyDown(engine::Key::Space)) OnButton_Rotate();
    if (in.GetKeyDown(engine::Key::Down)) OnButtonDown_PointerDown();
    if (in.GetKeyUp(engine::Key::Down)) OnButtonDown_PointerUp();
    if (in.GetKeyUp(engine::Key::Left) || in.GetKeyUp(engine::Key::Right)) released = true;
    // Handled after the presses, so a key pressed and released within one frame leaves nothing
    // held.
    if (released) handleTouchEnd();
}

}  // namespace game
