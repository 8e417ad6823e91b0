/*
 * Calls static Java methods through JNI and installs itself as the host when the virtual machine
 * loads the library. Each call makes a StaticMethod, which looks up the environment, the class and
 * the method in turn. If one step fails, id stays null and the call ends early, and the destructor
 * clears the exception that the lookup or the method raised.
 */
#include <jni.h>

#include <vector>

#include "engine/application.hpp"
#include "engine/java/java_host.hpp"

namespace engine {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

/// A static method that was looked up for one call. Afterwards no reference and no exception is left behind.
class StaticMethod {
public:
    StaticMethod(JavaVM& machine, const std::string& classPath, const std::string& name, const std::string& signature) {
        // GetEnv fails on a thread that is not attached to the machine.
        if (machine.GetEnv(reinterpret_cast<void**>(&env), kJniVersion) != JNI_OK) return;
        owner = env->FindClass(classPath.c_str());
        if (owner) id = env->GetStaticMethodID(owner, name.c_str(), signature.c_str());
    }
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    ~StaticMethod() {
        if (env && env->ExceptionCheck()) env->ExceptionClear();
        if (owner) env->DeleteLocalRef(owner);
    }

    JNIEnv* env = nullptr;
    jclass owner = nullptr;
    jmethodID id = nullptr;
};

class JniHost final : public JavaHost {
public:
    explicit JniHost(JavaVM& machine) : machine_(machine) {}

    void callVoid(const std::string& classPath, const std::string& name, std::span<const int> arguments) override {
        // Each int adds an I, so two arguments give "(II)V".
        const StaticMethod method(machine_, classPath, name, "(" + std::string(arguments.size(), 'I') + ")V");
        if (!method.id) return;
        std::vector<jvalue> values;
        for (const int argument : arguments) values.push_back({.i = argument});
        method.env->CallStaticVoidMethodA(method.owner, method.id, values.data());
    }

    std::string callString(const std::string& classPath, const std::string& name) override {
        const StaticMethod method(machine_, classPath, name, "()Ljava/lang/String;");
        if (!method.id) return {};
        JNIEnv& env = *method.env;
        auto* const answer = static_cast<jstring>(env.CallStaticObjectMethod(method.owner, method.id));
        // The pending exception is cleared when method goes out of scope.
        if (env.ExceptionCheck() || !answer) return {};
        std::string text;
        if (const char* bytes = env.GetStringUTFChars(answer, nullptr)) {
            text = bytes;
            env.ReleaseStringUTFChars(answer, bytes);
        }
        // A local reference otherwise lasts until the thread returns to Java, so repeated calls
        // would pile them up.
        env.DeleteLocalRef(answer);
        return text;
    }

private:
    JavaVM& machine_;
};

}  // namespace
}  // namespace engine

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    // Static, because setJavaHost keeps only the pointer.
    static engine::JniHost host(*machine);
    // Comes before loadApplication, so that java() already reaches the machine there.
    engine::setJavaHost(&host);
    void* environment = nullptr;
    machine->GetEnv(&environment, engine::kJniVersion);
    loadApplication(environment);
    return engine::kJniVersion;
}
