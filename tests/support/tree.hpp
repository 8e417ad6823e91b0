#pragma once

#include <ostream>
#include <stdexcept>

#include "engine/scene/director.hpp"
#include "engine/scene/sprite.hpp"

namespace glm {

inline void PrintTo(const vec2& point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

}  // namespace glm

namespace engine {

/// Every node of that class at or below `top`, seen or not, parents first.
template <class Kind>
std::vector<Kind*> findAll(Node& top = *director().scene()) {
    std::vector<Kind*> found;
    if (auto* match = dynamic_cast<Kind*>(&top)) found.push_back(match);
    for (const auto& child : top.children()) {
        for (Kind* match : findAll<Kind>(*child)) found.push_back(match);
    }
    return found;
}

/// The first node of that class in the running scene. Throws if there is none.
template <class Kind>
Kind& findOne() {
    return *findAll<Kind>().at(0);
}

/// The first sprite of the running scene with that picture, seen or not. Throws if there is none.
inline Sprite& spriteOf(const std::string& picture) {
    for (Sprite* sprite : findAll<Sprite>()) {
        if (sprite->picture() == picture) return *sprite;
    }
    throw std::out_of_range("no sprite shows " + picture);
}

}  // namespace engine
