/*
 * Enabling registers the component with the render system; disabling and destruction both
 * unregister it through the stored system pointer, which is null for one never registered.
 */
#include "engine/render/Renderable.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Engine.h"

namespace engine {

Renderable::~Renderable() {
    if (system_) system_->Unregister(*this);
}

void Renderable::SetSortingLayer(std::string_view name) {
    sortingLayer = SortingLayers::ValueOf(name);
}

void Renderable::OnEnable() {
    engine().System<RenderSystem>().Register(*this);
}

void Renderable::OnDisable() {
    if (system_) system_->Unregister(*this);
}

}  // namespace engine
