#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace vallum {

/// The changeable side of a surface. Renderers may share one.
///
/// A mesh's patterns are shifted by the offset of `kMainTexture`. A sprite fades with the float `kFadeTime`, from
/// unseen at 0 to solid at 2.
class Material {
public:
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kFadeTime = "_FadeTime";

    Color color;

    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    float GetFloat(std::string_view name, float fallback = 0) const {
        const auto found = floats_.find(name);
        return found == floats_.end() ? fallback : found->second;
    }
    void SetTextureOffset(std::string_view texture, Vec2 offset) { offsets_[std::string(texture)] = offset; }
    Vec2 TextureOffset(std::string_view texture = kMainTexture) const {
        const auto found = offsets_.find(texture);
        return found == offsets_.end() ? Vec2(0) : found->second;
    }

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vec2, std::less<>> offsets_;
};

}  // namespace vallum
