#pragma once
// Reads and writes the colour of any component that has one, as a public `color` field or as
// GetColor()/SetColor() operations, so fades need not know the component's class.

#include <concepts>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
concept HasColorField = requires(T& t) {
    requires std::is_same_v<std::remove_cvref_t<decltype(t.color)>, Color>;
};

template <class T>
concept HasColorAccessors = requires(T& t, const Color& c) {
    { t.GetColor() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

template <class T>
concept ColoredComponent = std::is_base_of_v<Component, T> &&(HasColorField<T> || HasColorAccessors<T>);

template <ColoredComponent T>
Color GetColorOf(const T& target) {
    if constexpr (HasColorField<T>)
        return target.color;
    else
        return target.GetColor();
}

template <ColoredComponent T>
void SetColorOf(T& target, const Color& value) {
    if constexpr (HasColorField<T>)
        target.color = value;
    else
        target.SetColor(value);
}

}  // namespace engine
