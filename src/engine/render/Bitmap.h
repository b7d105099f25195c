#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Gl.h"

namespace vallum {

/// Pixels for cairo to draw into, with room for a rim of one pixel.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, bool rimmed)
        : rim_(rimmed), width_(width + 2 * rim_), height_(height + 2 * rim_), pixels_(width_ * height_) {}

    /// What went wrong in drawing it, if anything.
    std::string error;

    template <class Paint>
    void Draw(Paint&& paint) {
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(Row(rim_) + rim_), CAIRO_FORMAT_ARGB32,
                                                width_ - 2 * rim_, height_ - 2 * rim_, width_ * 4);
        cairo_t* cairo = cairo_create(surface);
        paint(cairo);
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);

        for (std::uint32_t& pixel : pixels_) pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 255) | (pixel & 255) << 16;
        if (!rim_) return;
        for (int y = 1; y < height_ - 1; ++y) {
            Row(y)[0] = Row(y)[1];
            Row(y)[width_ - 1] = Row(y)[width_ - 2];
        }
        std::copy_n(Row(1), width_, Row(0));
        std::copy_n(Row(height_ - 2), width_, Row(height_ - 1));
    }

    void Upload(GLuint texture, int x, int y, int level = 0) const {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexSubImage2D(GL_TEXTURE_2D, level, x - rim_, y - rim_, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels_.data());
    }

    int Width() const { return width_; }
    int Height() const { return height_; }

    /// Adds the rows of another bitmap as wide as this one below its own. Neither has a rim.
    void Extend(const Bitmap& below) {
        if (pixels_.empty()) width_ = below.width_;
        pixels_.insert(pixels_.end(), below.pixels_.begin(), below.pixels_.end());
        height_ += below.height_;
    }

    /// Half as wide and half as high, but at least a pixel, each pixel the mean of the two by two that it covers.
    Bitmap Halved() const {
        Bitmap half(std::max(1, width_ / 2), std::max(1, height_ / 2), false);
        const int right = std::min(1, width_ - 1), down = std::min(1, height_ - 1);
        for (int y = 0; y < half.height_; ++y) {
            const std::uint32_t* above = pixels_.data() + 2 * y * width_;
            const std::uint32_t* under = above + down * width_;
            for (int x = 0; x < half.width_; ++x) {
                const std::uint32_t four[] = {above[2 * x], above[2 * x + right], under[2 * x], under[2 * x + right]};
                std::uint32_t mean = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    unsigned sum = 2;
                    for (const std::uint32_t pixel : four) sum += pixel >> shift & 255;
                    mean |= sum / 4 << shift;
                }
                half.pixels_[y * half.width_ + x] = mean;
            }
        }
        return half;
    }

private:
    std::uint32_t* Row(int y) { return pixels_.data() + y * width_; }

    int rim_ = 0, width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace vallum
