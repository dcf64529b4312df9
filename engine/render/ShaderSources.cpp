/*
 * Holds the GLSL text of the mesh, sky, post and overlay passes as raw strings, to be compiled in
 * vertex and fragment pairs. The mesh pair passes its varyings under defines, so both stages must
 * be built with the same set. The FOG, RIM and SPECULAR code reads vWorldPos and u_CameraPos,
 * which exist only when WORLD_POS is defined too. The fullscreen vertex stage supplies the vUV
 * that the sky and post fragments read, while the overlay pair has a vertex layout of its own.
 */
#include "engine/render/ShaderSources.h"

namespace heft::shaders {

// Locations 0 to 3 come from the mesh and 4 to 8 from the instance, the matrix arriving as four
// columns. The normal is divided by the squared length of each column before the model matrix
// multiplies it, which leaves one division by scale: with scale (2, 1, 1), normal (1, 1, 0)
// becomes (0.25, 1, 0) and then (0.5, 1, 0), still perpendicular to the stretched surface. The
// 1e-8 floor keeps an axis scaled to zero from dividing by zero.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iColor;
uniform mat4 u_ViewProj;
#ifdef TEXTURED
uniform vec4 _MainTex_ST;
out vec2 vUV;
#endif
#ifdef WORLD_POS
out vec3 vWorldPos;
#endif
#ifndef UNLIT
out vec3 vNormal;
#endif
#ifdef FLAT_COLOR
flat out vec4 vColor;  // one colour per instance: nothing to interpolate
#else
out vec4 vColor;
#endif
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 wp = model * vec4(aPosition, 1.0);
#ifdef WORLD_POS
    vWorldPos = wp.xyz;
#endif
#ifndef UNLIT
    // Inverse-transpose for rotation times scale, without a matrix inverse per vertex.
    vec3 s2 = vec3(dot(iModel0.xyz, iModel0.xyz), dot(iModel1.xyz, iModel1.xyz), dot(iModel2.xyz, iModel2.xyz));
    vNormal = mat3(model) * (aNormal / max(s2, vec3(1e-8)));
#endif
#ifdef TEXTURED
    vUV = aUV * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
    vColor = aColor * iColor;
    gl_Position = u_ViewProj * wp;
}
)";

// Each term is compiled in only where the material has it (see RenderSystem's program
// keys): on a software rasteriser the fragment shader is most of the frame, and a term
// left out is the same picture as a term that adds zero.
const char* const kMeshFragment = R"(
#ifdef TEXTURED
in vec2 vUV;
uniform sampler2D _MainTex;
#endif
#ifdef WORLD_POS
in vec3 vWorldPos;
uniform vec3 u_CameraPos;
#endif
#ifndef UNLIT
in vec3 vNormal;
uniform vec3 u_LightDir;     // towards the light
uniform vec3 u_LightColor;   // colour times intensity
uniform vec3 u_AmbientSky;
uniform vec3 u_AmbientGround;
#endif
#ifdef FLAT_COLOR
flat in vec4 vColor;
#else
in vec4 vColor;
#endif
#ifdef FOG
uniform vec4 u_FogColor;
uniform vec2 u_FogRange;     // start, end
#endif
#ifdef RIM
uniform vec4 _RimColor;      // a scales the rim
uniform float _RimPower;
#endif
#ifdef SPECULAR
uniform float _Glossiness;
#endif
#ifdef EMISSION
uniform vec4 _EmissionColor;
#endif
layout(location = 0) out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 base = texture(_MainTex, vUV) * vColor;
#else
    vec4 base = vColor;
#endif
#ifdef ALPHA_CUTOUT
    if (base.a < 0.01) discard;
#endif
#ifdef UNLIT
    vec3 color = base.rgb;
#else
    vec3 n = normalize(vNormal);
    float ndl = dot(n, u_LightDir);
    // Wrapped diffuse: the shaded side keeps some light, for the soft casual look.
    float diffuse = clamp(ndl * 0.7 + 0.3, 0.0, 1.0);
    vec3 ambient = mix(u_AmbientGround, u_AmbientSky, n.y * 0.5 + 0.5);
    vec3 color = base.rgb * (ambient + u_LightColor * diffuse);
#if defined(SPECULAR) || defined(RIM)
    vec3 v = normalize(u_CameraPos - vWorldPos);
#endif
#ifdef SPECULAR
    vec3 h = normalize(u_LightDir + v);
    float highlight = pow(max(dot(n, h), 0.0), 8.0 + 120.0 * _Glossiness) * _Glossiness * step(0.0, ndl);
    color += u_LightColor * highlight * 0.5;
#endif
#ifdef RIM
    float rim = pow(1.0 - max(dot(n, v), 0.0), max(_RimPower, 0.01));
    color += _RimColor.rgb * _RimColor.a * rim;
#endif
#ifdef EMISSION
    color += _EmissionColor.rgb;
#endif
#endif
#ifdef FOG
    float d = length(u_CameraPos - vWorldPos);
    float f = clamp((d - u_FogRange.x) / max(u_FogRange.y - u_FogRange.x, 0.001), 0.0, 1.0);
    color = mix(color, u_FogColor.rgb, f);
#endif
    fragColor = vec4(color, base.a);
}
)";

// Needs no vertex attributes, only a draw of three vertices: ids 0, 1 and 2 give p = (0,0), (2,0)
// and (0,2), so clip positions (-1,-1), (3,-1) and (-1,3). The part inside the screen has vUV from
// 0 to 1. Depth is 1 with w 1, the far plane, so a depth test has to accept equality with a
// cleared buffer for it to show.
const char* const kFullscreenVertex = R"(
out vec2 vUV;
void main() {
    // One triangle covering the screen.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUV = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Unprojects the pixel's far-plane point and takes the direction from the camera, so the gradient
// depends on where the view looks and not on screen height. The positions are compared with dir.y,
// which runs from -1 straight down to 1 straight up: a top position of 0.5 with blend 0.2 starts
// at 0.3 and is complete at 0.7. The noise stays within half an 8-bit step either way.
const char* const kSkyFragment = R"(
in vec2 vUV;
uniform mat4 u_InvViewProj;
uniform vec3 u_CameraPos;
uniform vec4 Top_Color;
uniform vec4 Middle_Color;
uniform vec4 Bottom_Color;
uniform float Top_Position;
uniform float Top_Blend_Amount;
uniform float Bottom_Position;
uniform float Bottom_Blend_Amount;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 p = u_InvViewProj * vec4(vUV * 2.0 - 1.0, 1.0, 1.0);
    vec3 dir = normalize(p.xyz / p.w - u_CameraPos);
    float y = dir.y;
    float tb = max(Top_Blend_Amount, 0.0001);
    float bb = max(Bottom_Blend_Amount, 0.0001);
    vec3 c = mix(Middle_Color.rgb, Top_Color.rgb, smoothstep(Top_Position - tb, Top_Position + tb, y));
    c = mix(c, Bottom_Color.rgb, smoothstep(Bottom_Position + bb, Bottom_Position - bb, y));
    // A little noise against banding in long gradients.
    float n = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453);
    fragColor = vec4(c + (n - 0.5) / 255.0, 1.0);
}
)";

// Brightness is the largest channel, and the colour is scaled as a whole so its hue stays. The
// knee eases in around the threshold: with threshold 1 and knee 0.5, brightness 0.5 gives nothing,
// 1.0 keeps 0.125 of the colour, and at 1.5 the curve meets the straight line br - threshold. The
// 1e-4 terms cover a zero knee and a black pixel.
const char* const kBrightFragment = R"(
in vec2 vUV;
uniform sampler2D u_Tex;
uniform float u_Threshold;
uniform float u_Knee;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 c = texture(u_Tex, vUV).rgb;
    float br = max(c.r, max(c.g, c.b));
    float soft = clamp(br - u_Threshold + u_Knee, 0.0, 2.0 * u_Knee);
    soft = soft * soft / (4.0 * u_Knee + 1e-4);
    float w = max(soft, br - u_Threshold) / max(br, 1e-4);
    fragColor = vec4(c * w, 1.0);
}
)";

// Nine blur taps in five fetches. An offset of 1.3846 falls between texels 1 and 2, so linear
// filtering returns both already weighted; u_Tex must therefore be sampled linearly. The weights
// add up to 1, which keeps overall brightness. Run it once per axis, feeding the first result to
// the second pass.
const char* const kBlurFragment = R"(
in vec2 vUV;
uniform sampler2D u_Tex;
uniform vec2 u_Direction;  // one texel along the blur
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 c = texture(u_Tex, vUV).rgb * 0.227027;
    c += texture(u_Tex, vUV + u_Direction * 1.3846).rgb * 0.316216;
    c += texture(u_Tex, vUV - u_Direction * 1.3846).rgb * 0.316216;
    c += texture(u_Tex, vUV + u_Direction * 3.2308).rgb * 0.070270;
    c += texture(u_Tex, vUV - u_Direction * 3.2308).rgb * 0.070270;
    fragColor = vec4(c, 1.0);
}
)";

// The sum is not clamped here, and alpha is forced to 1. The two samplers need different texture
// units.
const char* const kCompositeFragment = R"(
in vec2 vUV;
uniform sampler2D u_Tex;
uniform sampler2D u_Tex2;
uniform float u_Intensity;
layout(location = 0) out vec4 fragColor;
void main() {
    vec3 c = texture(u_Tex, vUV).rgb + texture(u_Tex2, vUV).rgb * u_Intensity;
    fragColor = vec4(c, 1.0);
}
)";

// Unlike the composite, this carries the source alpha through.
const char* const kCopyFragment = R"(
in vec2 vUV;
uniform sampler2D u_Tex;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(u_Tex, vUV); }
)";

// UV and colour sit at locations 1 and 2 here, where the mesh shader has normal and UV, so the two
// cannot share a vertex array setup.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 u_ViewProj;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = u_ViewProj * vec4(aPosition, 1.0);
}
)";

// The texture is sampled unconditionally, so plain coloured shapes need a white texture bound.
// Colour is not multiplied by alpha here, which the blend state has to match.
const char* const kOverlayFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D u_Tex;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(u_Tex, vUV) * vColor; }
)";

}  // namespace heft::shaders
