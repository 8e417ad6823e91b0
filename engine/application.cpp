#include "engine/application.hpp"

namespace engine {
namespace {

Application* latest = nullptr;

}  // namespace

Application::Application() { latest = this; }

Application::~Application() {
    // An older application that goes away must not clear the pointer to a newer one.
    if (latest == this) latest = nullptr;
}

Application& Application::current() { return *latest; }

}  // namespace engine
