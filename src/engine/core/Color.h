/*
 * A plain value type of four floats whose operations return new colours. Nothing here clamps a
 * channel, so a result may leave the range 0 to 1.
 */
#pragma once

#include <cstdint>

namespace vallum {

/// Red, green, blue and alpha, each from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// `Color::Hex(0xb8322a)`
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // The shifts bring one byte at a time to the bottom and the mask cuts off the rest:
        // 0xb8322a gives 184, 50 and 42. Bits above the lowest 24 are ignored, so alpha comes from
        // the parameter alone.
        return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
    }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, lighter above.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

// `t` is not clamped here: 0.25 goes a quarter of the way, and 2 runs past `to`.
constexpr Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace vallum
