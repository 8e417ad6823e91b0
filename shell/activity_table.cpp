/*
 * Maps activity numbers to scene factories; a factory runs only when its activity is opened, and
 * entering a number again replaces its factory.
 */
#include "shell/activity_table.hpp"

#include <map>

#include "engine/scene/director.hpp"

namespace game {
namespace {

std::map<int, SceneFactory> factories;

}  // namespace

void enterActivity(int number, SceneFactory createScene) { factories[number] = createScene; }

void openCurrentActivity() {
    if (factories.contains(LEVELNO)) director().replaceScene(factories.at(LEVELNO)());
}

}  // namespace game
