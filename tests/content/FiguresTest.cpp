#include "content/figures/Figures.h"

#include <gtest/gtest.h>

#include "content/figures/Look.h"
#include "engine/core/Error.h"

namespace vallum {
namespace {

TEST(Figures, EachCanBeDressedAndLooksLikeNoOther) {
    std::map<std::string, std::string> owners;
    for (const std::string& id : FigureIds()) {
        const Figure& figure = AddFigure(Object::Create(id), id);
        const auto [first, isNew] = owners.emplace(figure.sprite.Svg(), id);
        EXPECT_TRUE(isNew) << id << " looks like " << first->second;
    }
    EXPECT_THROW(FigurePicture("roman/sword10"), Error);
}

TEST(Figures, APlantedFootStaysWhereItIsOnTheGround) {
    const std::pair<const char*, const char*> feet[] = {
        {"roman/sword4", "foot"}, {"hero/3", "foot"}, {"horse/bay", "hindHoof"}, {"siege/elephant0", "hindFoot"}};
    for (const auto& [id, foot] : feet) {
        const Look& look = Look::Of(id);
        const auto bone = std::ranges::find(look.rig.bones, foot, &Bone::name) - look.rig.bones.begin();
        const float stride = FigureRunSpeed(id) * std::ranges::find(look.rig.clips, "Run", &Clip::name)->seconds;
        const auto onGround = [&](float progress) {
            const float inFigure = look.rig.Place(look.rig.Sample("Run", progress))[bone].origin.x;
            return inFigure * look.scale / 100 + stride * progress;
        };
        for (const float progress : {0.08f, 0.16f, 0.24f}) EXPECT_NEAR(onGround(progress), onGround(0), 0.02f) << id;
    }
}

}  // namespace
}  // namespace vallum
