/*
 * Turns an XML property list into a ParticleFile. load finds the top dict and passes each child of
 * its emitters entry to emitter, which fetches every field by key and converts it. Whatever is
 * missing or malformed throws, and load catches it, so a single bad value yields an empty file
 * rather than a half-filled one.
 */
#include "engine/particles/particle_file.hpp"

#include <cmath>
#include <cstdio>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/core/asset_folder.hpp"

namespace engine {
namespace {

// A value is the element right after its key. pugixml drops text that is only white space by
// default, so line breaks between the two do no harm.
pugi::xml_node valueOf(pugi::xml_node dict, const std::string& key) {
    for (const pugi::xml_node entry : dict.children("key")) {
        if (key == entry.child_value()) return entry.next_sibling();
    }
    throw std::runtime_error("there is no " + key);
}

float number(pugi::xml_node value) {
    const float result = std::stof(value.child_value());
    // Written as a negation so that NaN, which fails every such comparison, is refused as well.
    if (!(std::abs(result) < 1e6f)) throw std::runtime_error("a number is out of range");
    return result;
}

// An array with a single entry gives that number twice.
Vec2 pair(pugi::xml_node array) { return {number(array.first_child()), number(array.last_child())}; }

// A property list writes a boolean as the element's name, not as its text.
bool flag(pugi::xml_node value) { return std::string_view(value.name()) == "true"; }

std::vector<Color> colours(pugi::xml_node array) {
    std::vector<Color> result;
    for (const pugi::xml_node entry : array.children()) {
        // Skips the leading character: "#ff8000" becomes 255, 128, 0.
        const int bits = std::stoi(std::string(entry.child_value()).substr(1), nullptr, 16);
        result.push_back(rgb(bits >> 16 & 255, bits >> 8 & 255, bits & 255));
    }
    // Particles::bear picks a colour by remainder, which needs at least one.
    if (result.empty()) throw std::runtime_error("there is no colour");
    return result;
}

Emitter emitter(pugi::xml_node dict) {
    const auto at = [dict](const char* key) { return valueOf(dict, key); };
    return {.picture = at("picture").child_value(),
            .colours = colours(at("colours")),
            .burst = number(at("burst")),
            .rate = number(at("rate")),
            .life = pair(at("life")),
            .area = pair(at("area")),
            .direction = number(at("direction")),
            .spread = number(at("spread")),
            .speed = pair(at("speed")),
            .gravity = pair(at("gravity")),
            .drag = number(at("drag")),
            .size = pair(at("size")),
            .growth = number(at("growth")),
            .spin = number(at("spin")),
            .opacity = number(at("opacity")),
            .fade = number(at("fade")),
            .aligned = flag(at("aligned")),
            .additive = flag(at("additive"))};
}

}  // namespace

ParticleFile ParticleFile::load(const std::string& name) {
    try {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_file(assets().pathOf(name).c_str());
        if (!parsed) throw std::runtime_error(parsed.description());
        // A missing element gives a null node, in which valueOf then finds no key.
        const pugi::xml_node top = document.child("plist").child("dict");
        ParticleFile file;
        file.duration = number(valueOf(top, "duration"));
        for (const pugi::xml_node dict : valueOf(top, "emitters").children()) file.emitters.push_back(emitter(dict));
        return file;
    } catch (const std::exception& fault) {
        assets().reportFailure(name, fault.what());
        return {};
    }
}

}  // namespace engine
