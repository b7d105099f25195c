/*
 * Turns the looks read from the figure tables into Figure components and still pictures. ModelOf
 * builds a model once per look, with one puppet for the look and one for each companion, and every
 * figure of that look points to the shared model. Still pictures skip the puppets and have the
 * look draw itself into a single SVG.
 */
#include "content/figures/Figures.h"

#include <fmt/core.h>

#include "content/figures/Look.h"

namespace vallum {
namespace {

constexpr std::string_view kHorses[] = {"horse/bay", "horse/black", "horse/dun", "horse/grey", "horse/white"};
constexpr float kUnitSize = 0.01f;

/// Named after what it shows, so that all who wear the same share one picture.
Sprite PartSprite(const Part& part) {
    // An empty part still yields a sprite, which keeps the variants after it at their index.
    if (part.pieces.empty()) return {};
    Drawing drawing;
    drawing.Add(part);
    // Hashes the SVG with an empty box, which spares measuring the ink. Colours are part of the
    // text, so the same pieces in another palette get another name.
    const size_t fingerprint = std::hash<std::string>()(drawing.Svg({}));
    return Sprite::Define(fmt::format("figures/{}-{:x}", part.pieces[0], fingerprint),
                          [drawing] { return drawing.Svg(); });
}

Puppet MakePuppet(const Look& look, Vec2 at) {
    Puppet puppet{&look.rig, Affine::Place(at)};
    for (const List<Part>& parts : look.parts) {
        std::ranges::transform(parts, std::back_inserter(puppet.pictures.emplace_back()), PartSprite);
    }
    return puppet;
}

const FigureModel& ModelOf(std::string_view id) {
    // Figures keep pointers to these models; a std::map does not move its entries when others are
    // added.
    static std::map<const Look*, FigureModel> models;
    const Look& look = Look::Of(id);
    if (const auto found = models.find(&look); found != models.end()) return found->second;

    FigureModel model{FigurePicture(id), {MakePuppet(look, {0, 0})}, look.shadow};
    for (const Look::Companion& companion : look.companions) {
        // Companions behind go before the look's own puppet and the others after it, so the list
        // runs from back to front.
        model.puppets.insert(companion.behind ? model.puppets.begin() : model.puppets.end(),
                             MakePuppet(*companion.look, companion.at));
    }
    return models[&look] = std::move(model);
}

Figure& Add(Object& object, const Look& look, List<const FigureModel*> models) {
    Figure& figure = object.Add<Figure>(std::move(models));
    figure.unitSize = kUnitSize * look.scale;
    figure.sortingBias = look.sortingBias;
    // With a scale of 1, a picture box 100 high gives 100 * 0.01 * 1.5 = 1.5 units.
    figure.reach = look.pictureBox.Height() * figure.unitSize * 1.5f;
    return figure;
}

Sprite Still(std::string_view kind, std::string_view id, Rect Look::*box) {
    // The look is found here, so an unknown id throws at once and not when the picture is drawn.
    // Capturing it by reference works because looks are kept for the whole run.
    return Sprite::Define(fmt::format("figures/{}/{}", kind, id), [&look = Look::Of(id), box] {
        Drawing drawing;
        // Moves the centre of the box to the origin, which makes it the picture's pivot.
        look.Draw(drawing, "Idle", 0, Affine::Place(-(look.*box).Center()));
        return drawing.Svg(Rect::Around({0, 0}, (look.*box).Size()));
    });
}

}  // namespace

Figure& AddFigure(Object& object, std::string_view id) {
    return Add(object, Look::Of(id), {&ModelOf(id)});
}

Figure& AddHorse(Object& object) {
    List<const FigureModel*> models;
    for (std::string_view id : kHorses) models.push_back(&ModelOf(id));
    // Scale, sorting and reach come from the first horse and apply to every coat.
    return Add(object, Look::Of(kHorses[0]), std::move(models));
}

std::vector<Sprite> HorseCoats() {
    std::vector<Sprite> coats;
    for (std::string_view id : kHorses) coats.push_back(FigurePicture(id));
    return coats;
}

std::vector<std::string> FigureIds() {
    return Look::Ids();
}

std::vector<FigureClipInfo> FigureClips(std::string_view id) {
    std::vector<FigureClipInfo> clips;
    for (const Clip& clip : Look::Of(id).rig.clips) clips.push_back({clip.name, clip.seconds, clip.loops, clip.moment});
    return clips;
}

float FigureRunSpeed(std::string_view id) {
    return Look::Of(id).runSpeed;
}

Sprite FigurePortrait(std::string_view id) {
    return Still("portrait", id, &Look::portraitBox);
}

Sprite FigurePicture(std::string_view id) {
    return Still("picture", id, &Look::pictureBox);
}

}  // namespace vallum
