/*
 * Holds the GLSL for drawing faces, ink lines and shadow depth, and for copying or restoring
 * finished pictures. The strings carry no #version line, so one has to go in front when a program
 * is built, with the defines that apply. Faces and ink come out with premultiplied colour, which
 * blending must expect. `kRestoreFragment` reads no varyings and so fits either full-screen or
 * rectangle vertices, while `kCopyFragment` needs a `uv`.
 */
#pragma once

namespace vallum::MeshShaders {

// The key light's share stays apart in `light.a` so that the shadow map can dim it alone. Exposure
// is 0.8 at a wall's foot and 1 from height 1.25 up, or wherever a face looks straight up; a
// screen corner then keeps 0.85 of it. The shadow lookup starts 0.07 off the surface, or faces
// would shadow themselves.
inline constexpr const char* kFaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 cornerUv;
layout(location = 3) in vec4 cornerColor;
uniform mat4 toWorld, toClipSpace, toShadowMap;
uniform vec4 tint;
uniform vec3 toKey, toFill, fill, ambient;
uniform vec2 patternShift, shadowShift;
out vec4 color;
out vec4 light; // what reaches the shadows too, and the share of the key light
out vec3 inShadowMap;
out vec2 uv;
void main() {
    vec4 world = toWorld * vec4(position, 1.0);
    vec3 facing = normalize(mat3(toWorld) * normal);
    gl_Position = toClipSpace * world;
    // Walls darken towards their feet, and the picture towards its corners.
    float exposure = mix(0.8, 1.0, clamp(max(world.y * 0.8, facing.y), 0.0, 1.0));
    vec2 onScreen = clamp(gl_Position.xy / gl_Position.w, -1.2, 1.2);
    exposure *= 1.02 - 0.085 * dot(onScreen, onScreen);
    light = exposure * vec4(ambient + fill * max(dot(facing, toFill), 0.0), max(dot(facing, toKey), 0.0));
    inShadowMap = (toShadowMap * vec4(world.xyz + facing * 0.07, 1.0)).xyz + vec3(shadowShift, 0.0);
    color = cornerColor * tint;
    uv = cornerUv + patternShift;
})";

// `drawing` is blended as premultiplied colour, hence no multiplication by its alpha. Ambient and
// fill light reach shadows undimmed.
inline constexpr const char* kFaceFragment = R"(
uniform sampler2D pattern;
uniform highp sampler2DShadow shadowMap;
uniform vec3 key;
in vec4 color, light;
in vec3 inShadowMap;
in vec2 uv;
out vec4 pixel;
void main() {
    vec3 surface = color.rgb;
#ifdef PATTERNED
    vec4 drawing = texture(pattern, uv, -0.6);
    surface = surface * (1.0 - drawing.a) + drawing.rgb;
#endif
    pixel = vec4(surface * (light.rgb + key * light.a * texture(shadowMap, inShadowMap)), 1.0) * color.a;
})";

// A line is a band of a fixed width on the screen whose edges fade over one pixel.
inline constexpr const char* kInkVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 otherEnd;
layout(location = 2) in vec2 sideAndWidth;
layout(location = 3) in vec4 cornerColor;
uniform mat4 toWorld, toClipSpace;
uniform vec4 tint;
uniform vec3 eye;
uniform vec2 pixels;
flat out vec4 color;
out vec2 offsetAndReach;
vec4 Project(vec3 point) {
    vec3 world = (toWorld * vec4(point, 1.0)).xyz;
    return toClipSpace * vec4(world + normalize(eye - world) * 0.045, 1.0);
}
void main() {
    vec4 here = Project(position), there = Project(otherEnd);
    vec2 along = normalize((there.xy / there.w - here.xy / here.w) * pixels + 1e-6);
    float reach = abs(sideAndWidth.y) * min(pixels.y / 720.0, pixels.x / 1280.0) * 0.5 + 0.6;
    here.xy += vec2(-along.y, along.x) * sideAndWidth.x * reach * 2.0 / pixels * here.w;
    gl_Position = here;
    offsetAndReach = vec2(sideAndWidth.x * sign(sideAndWidth.y), 1.0) * reach;
    color = vec4(cornerColor.rgb * tint.rgb, 1.0) * cornerColor.a * tint.a;
})";

inline constexpr const char* kInkFragment = R"(
flat in vec4 color;
in vec2 offsetAndReach;
out vec4 pixel;
void main() {
    pixel = color * clamp(offsetAndReach.y - abs(offsetAndReach.x), 0.0, 1.0);
})";

// No `toWorld` is applied, so `toClipSpace` must include the model's own matrix.
inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClipSpace;
void main() {
    gl_Position = toClipSpace * vec4(position, 1.0);
})";

inline constexpr const char* kDepthFragment = "void main() {}";

// One triangle that covers the screen.
inline constexpr const char* kCopyVertex = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// Samples by `uv`, so picture and target may differ in size.
inline constexpr const char* kCopyFragment = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 pixel;
void main() {
    pixel = texture(picture, uv);
})";

// Puts back a kept picture, its colours with `COLORS` and its depth with `DEPTH`, pixel for pixel.
inline constexpr const char* kRestoreFragment = R"(
uniform highp sampler2D picture, depth;
#ifdef COLORS
out vec4 pixel;
#endif
void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
#ifdef COLORS
    pixel = texelFetch(picture, at, 0);
#endif
#ifdef DEPTH
    gl_FragDepth = texelFetch(depth, at, 0).r;
#endif
})";

// Rectangles given in pixels, from their low corner to their high one, two triangles each. The program is built with
// the most that one draw takes as `AREAS`.
inline constexpr int kMaxAreas = 64;
// Needs six vertices a rectangle and no vertex buffer. Bit 0 of a corner picks low or high x, bit
// 1 low or high y: vertex 9 is corner 2 of area 1, at low x and high y. `pixels` must be the
// target's size.
inline constexpr const char* kAreasVertex = R"(
uniform vec4 areas[AREAS];
uniform vec2 pixels;
void main() {
    const int corners[6] = int[6](0, 1, 2, 2, 1, 3);
    vec4 area = areas[gl_VertexID / 6];
    int corner = corners[gl_VertexID % 6];
    vec2 at = vec2((corner & 1) == 0 ? area.x : area.z, (corner & 2) == 0 ? area.y : area.w);
    gl_Position = vec4(at / pixels * 2.0 - 1.0, 0.0, 1.0);
})";

}  // namespace vallum::MeshShaders
