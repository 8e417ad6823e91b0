#pragma once

#include <array>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// A way of colouring pixels. Its source defines `vec4 shade()`, which returns a premultiplied colour and may read
/// `u_texture`, `v_texCoord` and `v_color`. The engine adds the rest, clipping included, and compiles on first use.
class ShaderProgram {
public:
    /// The attributes' locations.
    enum Attribute { kPosition, kTexCoord, kShape, kColor };

    ShaderProgram(std::string key, std::string source) : key_(std::move(key)), source_(std::move(source)) {}
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    /// The GL program, or 0 if it does not compile, which is logged.
    [[nodiscard]] unsigned id(bool isMasked);

private:
    std::string key_;
    std::string source_;
    std::map<bool, unsigned> ids_;
};

/// A program with one sprite's own uniforms.
struct Material {
    using Matrix3 = std::array<float, 9>;  // column by column

    ShaderProgram* program;
    std::map<std::string, std::variant<float, Matrix3>> uniforms{};
};

}  // namespace engine
