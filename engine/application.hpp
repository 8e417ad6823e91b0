#pragma once

#include "engine/platform/display.hpp"

namespace engine {

/// The program that the engine runs. The one made last is the one that hosts find.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Opens the display and gives the director its first scene. Returns false if the program cannot run.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    [[nodiscard]] virtual GlAttributes glAttributes() const = 0;

    /// Only after the load-time entry has run.
    [[nodiscard]] static Application& current();
};

}  // namespace engine

/// The load-time entry, which the program defines: it creates the application object. It is called once, before the
/// engine starts, when Java loads the library or by a launcher, which has no JNI environment to pass.
void loadApplication(void* jniEnvironment);
