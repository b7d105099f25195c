/*
 * Turns picture names into handles on shared entries, and reads a picture's SVG text only when its
 * text or measures are first wanted. A name has one entry in a table from which nothing is
 * removed, so a handle is a plain pointer and two handles of one name compare equal. Size, pivot,
 * border and text all go through `Loaded`, which runs the entry's source and takes the measures
 * from the root element.
 */
#include "engine/render/Sprite.h"

#include <charconv>
#include <map>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteData.h"

namespace vallum {
namespace {

// A map's nodes stay where they are when others are added, which the pointers held by sprites
// depend on. `std::less<>` lets a `string_view` be looked up without making a string.
std::map<std::string, Sprite::Data, std::less<>>& Known() {
    static std::map<std::string, Sprite::Data, std::less<>> known;
    return known;
}

std::string FileOf(std::string_view path) {
    return fmt::format("art/{}.svg", path);
}

bool FileExists(std::string_view path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(Application::AssetFolder() / FileOf(path), ignored);
}

/// The numbers in an attribute of the root element.
List<float> RootNumbers(std::string_view svg, std::string_view attribute) {
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    const std::size_t found = root.find(fmt::format(" {}=", attribute));
    if (found == root.npos) return {};
    // The 3 stands for the space, the equals sign and the opening quote around the name.
    std::string_view value = root.substr(std::min(found + attribute.size() + 3, root.size()));
    value = value.substr(0, value.find_first_of("\"'"));

    List<float> numbers;
    for (const char *next = value.data(), *end = next + value.size(); next < end;) {
        float number = 0;
        const auto [after, error] = std::from_chars(next, end, number);
        if (error == std::errc()) numbers.push_back(number);
        // Where no number starts, `after` equals `next`, so a step of at least one character
        // passes separators and keeps the loop from standing still.
        next = std::max(after, next + 1);
    }
    return numbers;
}

Border BorderFrom(const List<float>& numbers) {
    if (numbers.empty()) return {};
    // Missing sides repeat the given ones in the order left, top, right, bottom: "8 4" gives 8, 4,
    // 8, 4.
    const auto side = [&](int index) { return numbers[index % numbers.Count()]; };
    return {side(0), side(1), side(2), side(3)};
}

Sprite BuiltIn(std::string_view name, const char* content) {
    return Sprite::Define(name, [content] {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">{}</svg>)", content);
    });
}

}  // namespace

Sprite::Data& Sprite::Data::Loaded() {
    if (!source) return *this;
    // The source is emptied before it runs, so a later call, or one made by the reader itself,
    // returns at once instead of reading again.
    Guarded([&, read = std::exchange(source, nullptr)] { svg = read(); });

    List<float> box = RootNumbers(svg, "viewBox");
    if (box.Count() != 4) {
        Log::Error("The picture {} has no view box", path);
        return *this;
    }
    size = {box[2], box[3]};
    const List<float> point = RootNumbers(svg, "data-pivot");
    // The file counts y downwards from the box's corner, the pivot upwards from the bottom. With
    // the box "10 20 100 50" and the pivot "60 70", the result is x = 60 - 10 = 50 and y = 50 -
    // (70 - 20) = 0.
    pivot = point.Count() == 2 ? Vec2(point[0] - box[0], size.y - (point[1] - box[1])) : size * 0.5f;
    border = BorderFrom(RootNumbers(svg, "data-border"));
    return *this;
}

Sprite::Sprite(std::string_view path) {
    if (path.empty()) return;
    if (const auto found = Known().find(path); found != Known().end()) {
        data_ = &found->second;
        return;
    }
    // The entry is made before the file is looked for, so a missing picture is found here the next
    // time and not logged again.
    data_ = &Known()[std::string(path)];
    data_->path = path;
    if (FileExists(path)) {
        data_->source = [file = FileOf(path)] { return Application::ReadAsset(file); };
    } else {
        Log::Error("Missing picture: {}", path);
    }
}

Sprite Sprite::Define(std::string_view name, std::function<std::string()> svg) {
    Sprite sprite;
    sprite.data_ = &Known()[std::string(name)];
    sprite.data_->path = name;
    // An entry with neither source nor text, such as one left by a missing file, takes the new
    // source, and sprites already made from that name then show it.
    if (!sprite.data_->source && sprite.data_->svg.empty()) sprite.data_->source = std::move(svg);
    return sprite;
}

bool Sprite::Exists(std::string_view path) {
    const auto found = Known().find(path);
    return found == Known().end() ? FileExists(path) : found->second.source || !found->second.svg.empty();
}

Sprite Sprite::White() {
    static const Sprite white = BuiltIn("engine/white", R"(<rect width="100" height="100" fill="#fff"/>)");
    white.data_->mostPixels = 2;
    return white;
}

Sprite Sprite::Disc() {
    static const Sprite disc = BuiltIn("engine/disc", R"(<circle cx="50" cy="50" r="49" fill="#fff"/>)");
    return disc;
}

Sprite Sprite::Glow() {
    // The delimiter `svg` is needed because the text itself contains a bracket followed by a
    // quote, which would end a plain raw string.
    static const Sprite glow = BuiltIn("engine/glow", R"svg(
        <radialGradient id="g">
          <stop stop-color="#fff"/><stop offset=".3" stop-color="#fff" stop-opacity=".75"/>
          <stop offset=".7" stop-color="#fff" stop-opacity=".18"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>
        </radialGradient><circle cx="50" cy="50" r="49" fill="url(#g)"/>)svg");
    glow.data_->mostPixels = 96;
    return glow;
}

const std::string& Sprite::Path() const {
    static const std::string none;
    return data_ ? data_->path : none;
}

const std::string& Sprite::Svg() const {
    return data_ ? data_->Loaded().svg : Path();
}

void Sprite::Preload(float scale) const {
    if (!data_) return;
    // Zero marks a picture that is not in the list yet, so `scale` must not be zero. A second call
    // only changes the scale.
    if (data_->preloadScale == 0) Data::preloads.push_back(data_);
    data_->preloadScale = scale;
}

Vec2 Sprite::Size() const {
    return data_ ? data_->Loaded().size : Vec2(0);
}
Vec2 Sprite::Pivot() const {
    return data_ ? data_->Loaded().pivot : Vec2(0);
}
Border Sprite::Borders() const {
    return data_ ? data_->Loaded().border : Border();
}

}  // namespace vallum
