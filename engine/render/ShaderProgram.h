#pragma once
// A linked GL program with the locations of the uniforms the renderer sets.
#include <cstdint>
#include <string>

namespace heft {

enum class Uniform : int {
    ViewProj, InvViewProj, CameraPos, LightDir, LightColor, AmbientSky, AmbientGround, FogColor, FogRange,
    Color, MainTex, MainTexST, RimColor, RimPower, Glossiness, EmissionColor,
    TopColor, MiddleColor, BottomColor, TopPosition, TopBlend, BottomPosition, BottomBlend,
    Tex, Tex2, Threshold, Knee, Intensity, Direction,
    Count
};

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // `defines` are "#define X\n" lines. False with the compiler's log in `error`.
    bool Build(const char* vertex, const char* fragment, const std::string& defines, bool gles, std::string& error);
    // The version line and precision for the target, then the defines, then the source.
    static std::string Preamble(bool gles);
    void Use() const;
    int Location(Uniform u) const { return locations_[static_cast<int>(u)]; }
    uint32_t id() const { return program_; }

private:
    uint32_t program_ = 0;
    int locations_[static_cast<int>(Uniform::Count)] = {};
};

}  // namespace heft
