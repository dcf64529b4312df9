/*
 * Compiles a vertex and a fragment shader, links them and looks up the location of every known
 * uniform once, so that drawing need not search by name. A failed Build returns false with the
 * driver's log and leaves the stored program as it was.
 */
#include "engine/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/render/Gpu.h"

namespace heft {

namespace {
// Indexed by the Uniform enum, so both must keep the same order. The assertion below catches a
// different count, not two swapped names.
const char* const kNames[] = {
    "u_ViewProj", "u_InvViewProj", "u_CameraPos", "u_LightDir", "u_LightColor", "u_AmbientSky", "u_AmbientGround",
    "u_FogColor", "u_FogRange", "_Color", "_MainTex", "_MainTex_ST", "_RimColor", "_RimPower", "_Glossiness",
    "_EmissionColor", "Top_Color", "Middle_Color", "Bottom_Color", "Top_Position", "Top_Blend_Amount",
    "Bottom_Position", "Bottom_Blend_Amount", "u_Tex", "u_Tex2", "u_Threshold", "u_Knee", "u_Intensity",
    "u_Direction"};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<size_t>(Uniform::Count));

GLuint Compile(GLenum type, const std::string& src, std::string& error) {
    GLuint s = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(s, 1, &p, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zeroed char, so the log reads as an empty string when the driver reports no
        // length.
        std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}
}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_ && gpu::available()) glDeleteProgram(program_);
}

std::string ShaderProgram::Preamble(bool gles) {
    // The #version line must come before any other code, which is why Build puts the defines after
    // this text.
    return gles ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
}

bool ShaderProgram::Build(const char* vs, const char* fs, const std::string& defines, bool gles, std::string& error) {
    std::string head = Preamble(gles) + defines;
    GLuint v = Compile(GL_VERTEX_SHADER, head + vs, error);
    if (!v) return false;
    GLuint f = Compile(GL_FRAGMENT_SHADER, head + fs, error);
    if (!f) {
        glDeleteShader(v);
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // GL only marks an attached shader for deletion; it is freed together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof(log), nullptr, log);
        error = std::string("link: ") + log;
        glDeleteProgram(p);
        return false;
    }
    program_ = p;
    // A uniform the linked program does not use gets -1, which glUniform calls silently ignore.
    for (int i = 0; i < static_cast<int>(Uniform::Count); ++i) locations_[i] = glGetUniformLocation(p, kNames[i]);
    return true;
}

void ShaderProgram::Use() const { glUseProgram(program_); }

}  // namespace heft
