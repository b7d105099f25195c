// Prints a contact sheet of figures as SVG, for judging the art:
//
//   vallum-figures roman/ hero/ > sheet.svg       the figures whose ids begin so (all by default), side by side
//   vallum-figures --clips gaul/sword1 > run.svg  a row of frames for each of their clips

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "content/figures/Look.h"

namespace vallum {
namespace {

constexpr int kFramesPerClip = 10;
constexpr float kSheetWidth = 1600;
constexpr float kCaptionHeight = 14;

/// Sets frames in rows, from left to right.
class ContactSheet {
public:
    void Add(const Look& look, std::string_view clip, float progress, std::string_view caption) {
        const Rect& box = look.pictureBox;
        if (next_.x + box.Width() > kSheetWidth) EndRow();
        look.Draw(drawing_, clip, progress, Affine::Place(next_ - box.min));
        captions_ += fmt::format(R"(<text x="{}" y="{}" font-size="12" text-anchor="middle">{}</text>)",
                                 next_.x + box.Width() / 2, next_.y + box.Height() + kCaptionHeight / 2, caption);
        next_.x += box.Width();
        bottom_ = std::max(bottom_, next_.y + box.Height() + kCaptionHeight);
    }

    void EndRow() { next_ = {0, bottom_}; }

    std::string Svg() const {
        std::string svg = drawing_.Svg({{0, 0}, {kSheetWidth, bottom_}});
        svg.insert(svg.find('>') + 1, R"(<rect width="100%" height="100%" fill="#86b04c"/>)");
        return svg.insert(svg.rfind("</svg>"), captions_);
    }

private:
    Drawing drawing_;
    std::string captions_;
    Vec2 next_{0};
    float bottom_ = 0;
};

void AddClips(ContactSheet& sheet, const Look& look) {
    for (const Clip& clip : look.rig.clips) {
        for (int frame = 0; frame < kFramesPerClip; ++frame) {
            const float progress = static_cast<float>(frame) / (clip.loops ? kFramesPerClip : kFramesPerClip - 1);
            sheet.Add(look, clip.name, progress, fmt::format("{} {:.2f}", clip.name, progress));
        }
        sheet.EndRow();
    }
}

}  // namespace
}  // namespace vallum

int main(int argc, char** argv) {
    using namespace vallum;
    std::vector<std::string> prefixes{""};
    bool clips = false;
    CLI::App options("Prints a contact sheet of figures as SVG.");
    options.add_option("ids", prefixes, "How the ids of the figures begin");
    options.add_flag("--clips", clips, "Show every clip, frame by frame");
    CLI11_PARSE(options, argc, argv);

    ContactSheet sheet;
    for (const std::string& prefix : prefixes) {
        for (const std::string& id : Look::Ids()) {
            if (!id.starts_with(prefix)) continue;
            if (clips) {
                AddClips(sheet, Look::Of(id));
            } else {
                sheet.Add(Look::Of(id), "Idle", 0, id);
            }
        }
    }
    fmt::print("{}\n", sheet.Svg());
}
