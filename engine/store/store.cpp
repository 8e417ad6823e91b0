#include "engine/store/store.hpp"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/worker.hpp"

namespace engine {

using Json = nlohmann::json;

Store::Store(std::string folder, std::shared_ptr<FileCalls> calls)
    : folder_(std::move(folder)), calls_(std::move(calls)), values_(std::make_unique<Json>(Json::object())) {
    std::error_code ignored;  // a folder that cannot be made shows when the first flush fails
    std::filesystem::create_directories(folder_, ignored);
    if (lock_.emplace(folder_ + "/store.lock"); lock_->isHeldElsewhere()) throw StoreInUse(folder_);
    removeAbandonedDrafts(path());
    if (!std::filesystem::exists(path(), ignored)) return;
    std::ostringstream text;
    text << std::ifstream(path()).rdbuf();
    if (Json read = Json::parse(text.str(), nullptr, false); read.is_object()) {
        *values_ = std::move(read);
    } else {
        setDamagedFileAside();
    }
}

Store::~Store() { fileWriter().waitUntilIdle(); }

void Store::requireKinds(const std::map<std::string, Kind>& kinds) {
    for (const auto& [key, kind] : kinds) {
        const auto value = values_->find(key);
        const bool isBool = kind == Kind::Bool;
        if (value == values_->end() || (isBool ? value->is_boolean() : value->is_number())) continue;
        const std::string reason =
            format(" (\"%s\" is of type %s, not %s)", key.c_str(), value->type_name(), isBool ? "boolean" : "number");
        *values_ = Json::object();
        return setDamagedFileAside(reason);
    }
}

void Store::setDamagedFileAside(const std::string& reason) const {
    std::error_code error;
    std::string aside = path() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = format("%s.damaged-%d", path().c_str(), number);
    }
    std::filesystem::rename(path(), aside, error);
    log::error("\"" + path() + "\" is damaged" + reason + "; " +
               (error ? "it cannot be set aside" : "it is now \"" + aside + "\""));
}

bool Store::getBool(const std::string& key) const { return values_->value(key, Json()) == true; }

int Store::getInt(const std::string& key) const {
    const Json value = values_->value(key, Json());
    return value.is_number() ? static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)) : 0;
}

void Store::set(const std::string& key, const Json& value) {
    Json& held = (*values_)[key];
    changed_ = changed_ || held != value;
    held = value;
}

void Store::setBool(const std::string& key, bool value) { set(key, value); }

void Store::setInt(const std::string& key, int value) { set(key, value); }

void Store::flush() {
    if (!std::exchange(changed_, false)) return;
    fileWriter().add([this, number = ++lastFlush_, contents = values_->dump() + "\n"] {
        if (number == lastFlush_) replaceFile(path(), contents, *calls_);  // a slow disk skips to the latest
    });
}

}  // namespace engine
