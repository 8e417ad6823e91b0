/*
 * Wraps a colouring function in the rest of a GL program and builds it when its id is first asked
 * for. Each object holds up to two programs, one plain and one that multiplies by a mask, and
 * deletes them with itself, so a GL context must still be there at that time.
 */
#include "engine/render/shader_program.hpp"

#include <GLES2/gl2.h>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr const char* kVaryings = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec2 v_texCoord;
varying vec2 v_shape;
varying vec2 v_maskCoord;
varying vec4 v_color;
)";

constexpr const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec2 a_shape;
attribute vec4 a_color;
uniform mat3 u_toScreen;
uniform mat3 u_toMask;
void main() {
    gl_Position = vec4((u_toScreen * vec3(a_position, 1.0)).xy, 0.0, 1.0);
    v_maskCoord = (u_toMask * vec3(a_position, 1.0)).xy;
    v_texCoord = a_texCoord;
    v_shape = a_shape;
    v_color = a_color;
})";

constexpr const char* kSamplers = "uniform sampler2D u_texture;\nuniform sampler2D u_mask;\n";
constexpr const char* kPlainMain = "\nvoid main() { gl_FragColor = shade(); }";
// The colour is premultiplied, so the mask's alpha scales all four channels alike.
constexpr const char* kMaskedMain = "\nvoid main() { gl_FragColor = shade() * texture2D(u_mask, v_maskCoord).a; }";

void attach(GLuint program, GLenum kind, const std::string& body) {
    // Both stages get the same declarations, as varyings must agree between them for the program
    // to link.
    const std::array sources{kVaryings, body.c_str()};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion. GL keeps it while it is attached and frees it along
    // with the program.
    glDeleteShader(shader);
}

GLuint link(const std::string& key, const std::string& fragmentShader) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexShader);
    attach(program, GL_FRAGMENT_SHADER, fragmentShader);
    // Locations take effect at the next link, so they are bound before it. Every program then
    // shares one vertex layout.
    glBindAttribLocation(program, ShaderProgram::kPosition, "a_position");
    glBindAttribLocation(program, ShaderProgram::kTexCoord, "a_texCoord");
    glBindAttribLocation(program, ShaderProgram::kShape, "a_shape");
    glBindAttribLocation(program, ShaderProgram::kColor, "a_color");
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;

    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    log::error(format("Cannot build the shader program \"%s\": %s", key.c_str(), reason.data()));
    glDeleteProgram(program);
    return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    // A failed build left 0 here, which glDeleteProgram ignores.
    for (const auto& [isMasked, id] : ids_) glDeleteProgram(id);
}

unsigned ShaderProgram::id(bool isMasked) {
    // The entry stays even if the build fails, so a broken source is compiled and logged once for
    // each variant and not at every draw.
    const auto [entry, isNew] = ids_.try_emplace(isMasked);
    if (isNew) entry->second = link(key_, kSamplers + source_ + (isMasked ? kMaskedMain : kPlainMain));
    return entry->second;
}

}  // namespace engine
