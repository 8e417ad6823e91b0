/*
 * Each node registers itself with the director and withdraws on destruction, so no dangling
 * pointer stays listed.
 */
#include "engine/scene/animated_node.hpp"

#include "engine/scene/director.hpp"

namespace engine {

AnimatedNode::AnimatedNode() { director().animatedNodes().push_back(this); }

AnimatedNode::~AnimatedNode() { std::erase(director().animatedNodes(), this); }

}  // namespace engine
