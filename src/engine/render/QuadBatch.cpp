/*
 * Sorts textured quads into runs of one texture and state, so that a run is drawn without
 * rebinding. `Add` picks a run for a quad and only notes its number beside the vertices; `Submit`
 * puts the vertices in run order if a quad went into an earlier run, then uploads and draws them.
 * `SeeThrough` has to come before the quads it is for: it sets up the grid of screen cells by
 * which `Add` tells whether going earlier could change the picture. `Submit` ends that, so it must
 * be called again for the next batch.
 */
#include "engine/render/QuadBatch.h"

#include "engine/render/Snapshots.h"

namespace vallum {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform mat4 toClipSpace;
out vec2 uv;
out vec4 color;
void main() {
    gl_Position = toClipSpace * vec4(position, 1.0);
    uv = cornerUv;
    color = cornerColor;
})";

// The colour is premultiplied already. The grey weights add up to 1, and the tint follows: pure
// red (1, 0, 0) gives 0.3 and comes out as (0.312, 0.3, 0.282).
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() {
    pixel = texture(picture, uv) * color;
#ifdef GREY
    pixel.rgb = dot(pixel.rgb, vec3(0.3, 0.55, 0.15)) * vec3(1.04, 1.0, 0.94);
#endif
})";

/// What every batch draws with. A renderer that draws on the processor compiles each program anew for every state it
/// meets, so the batches share them: once for all, and never destroyed, since the context takes them with it.
struct Programs {
    Gl::Program plain{kVertexShader, kFragmentShader};
    // The shader text opens with a line break, which ends the `#define`.
    Gl::Program grey{kVertexShader, std::string("#define GREY") + kFragmentShader};
};

const Programs& Shared() {
    static const Programs* const programs = new Programs;
    return *programs;
}

/// A software renderer fills one portion on its other threads while it is handed the next.
void DrawQuads(int first, int end) {
    constexpr int kPortion = 1800;
    while (first < end) {
        // Portions end at multiples of 1800 counted from the start of the batch, not of the run:
        // quads 1000 to 4000 go out as 800, 1800 and 400, with a flush after the first two.
        const int next = std::min(end, (first / kPortion + 1) * kPortion);
        Gl::DrawTriangles(first * 6, (next - first) * 6);
        if (next % kPortion == 0) glFlush();
        first = next;
    }
}

/// The side of the squares of the screen in which the batch remembers the last run that drew there, in pixels.
constexpr float kCellPixels = 32;
/// Around the corners of a quad, against pixels that it touches without their middles being in it.
constexpr float kPixelMargin = 1;
const Rect kNothing{Vec2(INFINITY), Vec2(-INFINITY)};
const Rect kEverything{Vec2(-INFINITY), Vec2(INFINITY)};

void ApplyClip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const int left = RoundToInt(clip->min.x), bottom = RoundToInt(clip->min.y);
    glEnable(GL_SCISSOR_TEST);
    // Measured from the rounded left edge: 10.4 to 20.6 becomes 10 with a width of 11. OpenGL
    // rejects negative sizes, so a clip that is inside out becomes an empty one.
    glScissor(left, bottom, std::max(0, RoundToInt(clip->max.x - left)), std::max(0, RoundToInt(clip->max.y - bottom)));
}

}  // namespace

QuadBatch::QuadBatch(Atlas& pictures) : atlas(pictures) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // The vertex array remembers this binding, so `Submit` needs to bind only `layout_` before it
    // fills or uses the indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

// Defined here because the `unique_ptr` needs the complete `Snapshots` to delete it.
QuadBatch::~QuadBatch() = default;

Snapshots& QuadBatch::Shots() {
    // Made on first use: it has a batch of its own, so making it in the constructor would never
    // end.
    if (!snapshots_) snapshots_ = std::make_unique<Snapshots>(atlas);
    return *snapshots_;
}

void QuadBatch::SeeThrough(const glm::mat4& toClipSpace, Vec2 screenPixels) {
    toPixels_ = glm::mat4(glm::vec4(screenPixels.x / 2, 0, 0, 0), glm::vec4(0, screenPixels.y / 2, 0, 0),
                          glm::vec4(0, 0, 1, 0), glm::vec4(0, 0, 0, 1)) *
                toClipSpace;
    screenPixels_ = screenPixels;
    columns_ = std::max(1, CeilToInt(screenPixels.x / kCellPixels));
    // 1280 by 720 pixels make 40 columns and 23 rows. -1 is below every run number, so an
    // untouched cell never stands in the way.
    lastRunIn_.assign(columns_ * std::max(1, CeilToInt(screenPixels.y / kCellPixels)), -1);
    // What was added before is drawn before.
    barrier_ = runs_.Count() - 1;
}

Rect QuadBatch::Covered(const Vertex (&corners)[4]) const {
    Rect box = kNothing;
    for (const Vertex& corner : corners) {
        const glm::vec4 seen = *toPixels_ * glm::vec4(corner.position, 1);
        // What reaches behind the eye may cover anything.
        if (!(seen.w > 1e-6f)) return kEverything;
        const Vec2 pixel = Vec2(seen) / seen.w;
        box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
    if (!(box.min.x <= box.max.x && box.min.y <= box.max.y && box.max.x - box.min.x < INFINITY &&
          box.max.y - box.min.y < INFINITY)) {
        return kEverything;
    }
    return {box.min - kPixelMargin, box.max + kPixelMargin};
}

template <typename Visit>
void QuadBatch::ForEachCell(const Rect& box, Visit&& visit) const {
    const int rows = lastRunIn_.Count() / columns_;
    // Moves the origin from the middle of the screen to its bottom left: at 1280 pixels wide, x
    // from -640 to -600 becomes 0 to 40, which touches columns 0 and 1.
    const Vec2 from = glm::floor((box.min + screenPixels_ / 2.0f) / kCellPixels);
    const Vec2 to = glm::floor((box.max + screenPixels_ / 2.0f) / kCellPixels);
    // What lies off the screen covers nothing.
    if (to.x < 0 || to.y < 0 || from.x >= columns_ || from.y >= rows) return;
    for (int row = std::max(0, ToInt(from.y)); row <= std::min(rows - 1, ToInt(to.y)); ++row) {
        for (int column = std::max(0, ToInt(from.x)); column <= std::min(columns_ - 1, ToInt(to.x)); ++column) {
            visit(row * columns_ + column);
        }
    }
}

int QuadBatch::LatestOf(GLuint texture) const {
    const auto latest = std::ranges::find_if(
        latestRuns_, [&](const Latest& entry) { return entry.texture == texture && entry.state == state; });
    return latest == latestRuns_.end() ? -1 : static_cast<int>(latest - latestRuns_.begin());
}

int QuadBatch::RunToJoin(GLuint texture, const Rect& box) const {
    const int latest = LatestOf(texture);
    if (latest < 0) return -1;
    const int run = latestRuns_[latest].run;
    // Nothing is drawn after the last run yet, so joining it needs no look at the cells.
    if (run == runs_.Count() - 1) return run;
    if (!toPixels_ || run < barrier_ || box.min.x == -INFINITY) return -1;
    bool clear = true;
    // With texture A in run 0 and B in run 1, another A quad joins run 0 unless it touches a cell
    // where B drew, since 1 <= 0 fails.
    ForEachCell(box, [&](int cell) { clear = clear && lastRunIn_[cell] <= run; });
    return clear ? run : -1;
}

void QuadBatch::Add(GLuint texture, const Vertex (&corners)[4]) {
    if (!texture) return;
    const Rect box = toPixels_ ? Covered(corners) : kEverything;
    int run = RunToJoin(texture, box);
    if (run < 0) {
        run = runs_.Count();
        runs_.push_back({texture, state, 0});
        if (const int latest = LatestOf(texture); latest >= 0) {
            latestRuns_[latest].run = run;
        } else {
            latestRuns_.push_back({texture, state, run});
        }
    } else if (run != runs_.Count() - 1) {
        reordered_ = true;
    }
    if (box.min.x == -INFINITY) {
        // `RunToJoin` lets a quad without bounds into the last run only, so the barrier never
        // moves back.
        barrier_ = run;
    } else if (toPixels_) {
        ForEachCell(box, [&](int cell) { lastRunIn_[cell] = std::max(lastRunIn_[cell], run); });
    }
    runs_[run].quads += 1;
    runOf_.push_back(run);
    vertices_.insert(vertices_.end(), corners, corners + 4);
}

void QuadBatch::Prepare() {
    atlas.Flush();
    // The new snapshots are drawn into their pages first, so that the quads that show them find them there.
    if (snapshots_) snapshots_->Develop();
}

void QuadBatch::Submit(const glm::mat4& toClipSpace) {
    Prepare();
    state = {};
    toPixels_.reset();
    if (runs_.empty()) return;

    const int quads = vertices_.Count() / 4;
    if (std::exchange(reordered_, false)) {
        // The quads of each run, one after the other.
        List<int> next(runs_.Count());
        // Where each run begins: runs of 3, 2 and 4 quads start at 0, 3 and 5. Each copy below
        // moves its run's place on by one, so the quads of a run keep the order in which they were
        // added.
        for (int run = 1; run < runs_.Count(); ++run) next[run] = next[run - 1] + runs_[run - 1].quads;
        ordered_.resize(vertices_.size());
        for (int quad = 0; quad < quads; ++quad) {
            std::copy_n(&vertices_[quad * 4], 4, &ordered_[next[runOf_[quad]]++ * 4]);
        }
        std::swap(vertices_, ordered_);
    }
    glBindVertexArray(layout_);
    if (quads > indexedQuads_) {
        // Twice what is needed, so that a slowly growing batch seldom refills the buffer. The
        // second quad gets 4, 5, 6, 4, 6, 7.
        indexedQuads_ = quads * 2;
        List<std::uint32_t> indices;
        for (int quad = 0; quad < indexedQuads_; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);

    Gl::BlendPremultiplied();
    glDisable(GL_CULL_FACE);
    // The quads leave the depth buffer as it is. Writing is turned on again below, since clearing
    // the depth obeys this mask too.
    glDepthMask(false);
    int first = 0;
    for (int i = 0; i < runs_.Count(); ++i) {
        const Run& run = runs_[i];
        if (i == 0 || run.state != runs_[i - 1].state) {
            const Gl::Program& program = run.state.greyed ? Shared().grey : Shared().plain;
            program.Use();
            program.Set("toClipSpace", toClipSpace);
            ApplyClip(run.state.clip);
        }
        glBindTexture(GL_TEXTURE_2D, run.texture);
        DrawQuads(first, first + run.quads);
        first += run.quads;
    }
    ApplyClip({});
    glDepthMask(true);
    vertices_.clear();
    runOf_.clear();
    runs_.clear();
    latestRuns_.clear();
    // Run numbers begin at 0 again, so an old barrier would refuse runs that may be joined.
    barrier_ = -1;
}

void QuadBatch::LayText(const ShapedText& text, const TextInk& ink, float pixelsPerUnit, bool snap,
                        const std::function<void(const Region&, const Rect&, Color)>& put) {
    // Each layer goes through the whole text before the next, so that no letter's outline covers
    // its neighbour.
    const auto layer = [&](float outline, float drop, auto&& colorOf) {
        for (const ShapedText::Glyph& glyph : text.glyphs) {
            const Atlas::Letter& letter =
                atlas.Glyph(glyph.font, glyph.index, text.fontScale * pixelsPerUnit, outline * pixelsPerUnit);
            Vec2 pen = glyph.position * pixelsPerUnit;
            if (snap) pen.y = std::round(pen.y);
            // After the rounding, so that the shadow keeps its distance from each baseline: 12.4
            // snaps to 12, and a drop of 1.5 pixels gives 10.5.
            pen.y -= drop * pixelsPerUnit;
            put(letter.region, {(pen + letter.rect.min) / pixelsPerUnit, (pen + letter.rect.max) / pixelsPerUnit},
                colorOf(glyph.color));
        }
    };
    // The outline shows through fading letters, so it fades faster than they do.
    const Color rim = ink.outlineColor.WithAlpha(ink.outlineColor.a * ink.color.a * ink.color.a);
    const auto rimColor = [&](const std::optional<Color>&) { return rim; };
    const auto letterColor = [&](const std::optional<Color>& own) {
        return own ? own->WithAlpha(ink.color.a) : ink.color;
    };
    if (ink.shadow > 0) layer(ink.outline, ink.shadow, rimColor);
    if (ink.outline > 0) layer(ink.outline, 0, rimColor);
    layer(0, 0, letterColor);
    for (const ShapedText::Underline& line : text.underlines) put(atlas.White(), line.rect, letterColor(line.color));
}

}  // namespace vallum
