#include "engine/render/Snapshots.h"

#include <glm/common.hpp>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Screen.h"

namespace vallum {
namespace {

/// Eight pages hold the poses of the heaviest battle. With fewer, pages are emptied and filled again every frame, and
/// the figures cost more than when they are drawn part by part.
constexpr int kPages = 8;
/// Snapshots are made at sizes a quarter of an octave apart, so that those of one pose seen at nearly the same
/// size are shared.
constexpr float kScaleStepsPerOctave = 4;
/// How many keys that were asked for once are remembered.
constexpr std::size_t kMostAsked = 50'000;

}  // namespace

std::size_t Snapshots::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const void*>()(key.what);
    for (const std::size_t next :
         {std::hash<const void*>()(key.state), std::hash<int>()(key.step), std::hash<float>()(key.scale)}) {
        hash ^= next + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
    }
    return hash;
}

Snapshots::Snapshots(Atlas& atlas) : batch_(atlas) {}

void Snapshots::Empty(int page) {
    std::erase_if(kept_, [&](const auto& entry) { return entry.second.page == page; });
    Page& emptied = pages_[page];
    emptied.fill = emptied.shelfY = emptied.shelfHeight = 0;
    emptied.blank = true;
}

std::optional<Vec2> Snapshots::Pack(int wide, int high) {
    if (wide > pageWidth_ || high > pageHeight_) return std::nullopt;
    if (!pages_.HasIndex(current_) || !Fits(pages_[current_], wide, high)) {
        if (pages_.Count() < kPages) {
            current_ = pages_.Count();
            if (current_ % pagesPerBook_ == 0) {
                Book& book =
                    books_.emplace_back(Book{Gl::MakeTexture(GL_RGBA8, pageWidth_, pageHeight_ * pagesPerBook_), {}});
                GLint target = 0;
                glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
                glBindFramebuffer(GL_FRAMEBUFFER, book.framebuffer);
                glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, book.texture, 0);
                glBindFramebuffer(GL_FRAMEBUFFER, target);
            }
            pages_.push_back({current_ / pagesPerBook_, current_ % pagesPerBook_ * pageHeight_});
        } else {
            const auto idle = std::ranges::find(pages_, 0, &Page::shown);
            if (idle == pages_.end()) {
                crowded_ = true;
                return std::nullopt;
            }
            current_ = static_cast<int>(idle - pages_.begin());
            Empty(current_);
        }
    }
    Page& page = pages_[current_];
    if (page.fill + wide > pageWidth_) {
        page.shelfY += page.shelfHeight;
        page.fill = page.shelfHeight = 0;
    }
    const Vec2 corner(page.fill, page.bottom + page.shelfY);
    page.fill += wide;
    page.shelfHeight = std::max(page.shelfHeight, high);
    ++page.shown;
    return corner;
}

bool Snapshots::Fits(const Page& page, int wide, int high) const {
    if (page.fill + wide <= pageWidth_) return page.shelfY + std::max(page.shelfHeight, high) <= pageHeight_;
    return page.shelfY + page.shelfHeight + high <= pageHeight_;
}

float Snapshots::Scale(float pixelsPerUnit) {
    if (!(pixelsPerUnit > 0)) return 0;
    return std::exp2(std::ceil(std::log2(pixelsPerUnit) * kScaleStepsPerOctave) / kScaleStepsPerOctave);
}

std::optional<Snapshots::Shot> Snapshots::Take(Key key, float scale, const std::function<List<Part>()>& parts) {
    const int pageWidth = Screen::Height() > 1000 ? 2048 : 1024;
    if (pageWidth != pageWidth_) {
        Develop();
        pages_.clear();
        books_.clear();
        kept_.clear();
        current_ = 0;
        pageWidth_ = pageWidth;
        pageHeight_ = pageWidth / 2;
        GLint largest = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
        pagesPerBook_ = std::clamp(largest / pageHeight_, 1, kPages);
    }
    if (!(scale > 0)) return std::nullopt;
    key.scale = scale;
    if (const auto found = kept_.find(key); found != kept_.end()) {
        ++pages_[found->second.page].shown;
        return found->second.shot;
    }

    // A pose that is seen only once, as most are while a crowd runs, costs less drawn part by part.
    if (asked_.size() > kMostAsked) asked_.clear();
    if (asked_.insert(key).second) return std::nullopt;
    const List<Part> pictures = parts();
    Rect ink{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Part& part : pictures) {
        const Rect extent = part.sprite.Extent();
        for (const Vec2 corner :
             {extent.min, extent.max, Vec2(extent.min.x, extent.max.y), Vec2(extent.max.x, extent.min.y)}) {
            const Vec2 point = part.place * corner;
            ink = {glm::min(ink.min, point), glm::max(ink.max, point)};
        }
    }
    if (ink.IsEmpty()) return std::nullopt;
    // A clear pixel all round, so that the edges fade out as those of the parts do, and so that a neighbour on the page
    // never shows through them.
    const Vec2 pixels = glm::ceil(ink.Size() * scale) + 2.0f;
    const std::optional<Vec2> corner = Pack(ToInt(pixels.x), ToInt(pixels.y));
    if (!corner) return std::nullopt;

    const Vec2 book(pageWidth_, pageHeight_ * pagesPerBook_);
    const Vec2 origin = ink.min - 1 / scale;
    const Shot shot{{books_[pages_[current_].book].texture, {*corner / book, (*corner + pixels) / book}, pixels},
                    {origin, origin + pixels / scale}};
    kept_[key] = {shot, current_};
    // The parts are laid out now and drawn into the page by `Develop`, before the quads of this frame.
    const PackedColor white = QuadBatch::Premultiplied(Color());
    for (const Part& part : pictures) {
        const float stretch = std::max(glm::length(part.place.x), glm::length(part.place.y));
        const Region region = batch_.atlas.Near(part.sprite, stretch * scale);
        const Rect extent = part.sprite.Extent();
        const auto at = [&](Vec2 point) { return Vec3(*corner + (part.place * point - origin) * scale, 0); };
        pending_.push_back({current_,
                            region.texture,
                            {{at(extent.min), region.uv.min, white},
                             {at({extent.min.x, extent.max.y}), {region.uv.min.x, region.uv.max.y}, white},
                             {at(extent.max), region.uv.max, white},
                             {at({extent.max.x, extent.min.y}), {region.uv.max.x, region.uv.min.y}, white}}});
    }
    return shot;
}

void Snapshots::Develop() {
    if (!pending_.empty()) {
        GLint target = 0, viewport[4], scissor[4];
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_SCISSOR_BOX, scissor);
        const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
        const int bookHeight = pageHeight_ * pagesPerBook_;
        glViewport(0, 0, pageWidth_, bookHeight);
        const auto hasPending = [&](int page) {
            return std::ranges::find(pending_, page, &Pending::page) != pending_.end();
        };
        for (int index = 0; index < books_.Count(); ++index) {
            bool bound = false;
            for (int at = index * pagesPerBook_; at < std::min(pages_.Count(), (index + 1) * pagesPerBook_); ++at) {
                if (!hasPending(at)) continue;
                if (!std::exchange(bound, true)) glBindFramebuffer(GL_FRAMEBUFFER, books_[index].framebuffer);
                if (std::exchange(pages_[at].blank, false)) {
                    glEnable(GL_SCISSOR_TEST);
                    glScissor(0, pages_[at].bottom, pageWidth_, pageHeight_);
                    glClearColor(0, 0, 0, 0);
                    glClear(GL_COLOR_BUFFER_BIT);
                    glDisable(GL_SCISSOR_TEST);
                }
                for (const Pending& quad : pending_) {
                    if (quad.page == at) batch_.Add(quad.texture, quad.corners);
                }
            }
            if (bound) batch_.Submit(glm::ortho<float>(0, pageWidth_, 0, bookHeight));
        }
        pending_.clear();
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
        if (scissored) glEnable(GL_SCISSOR_TEST);
    }
    // When no page could be spared, the one that showed least makes room for the next frame's new snapshots. It is
    // cleared only when they are drawn, after the quads of this frame.
    if (std::exchange(crowded_, false)) {
        current_ = static_cast<int>(std::ranges::min_element(pages_, {}, &Page::shown) - pages_.begin());
        Empty(current_);
    }
    for (Page& page : pages_) page.shown = 0;
}

}  // namespace vallum
