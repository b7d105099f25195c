/*
 * Starts the whole game from its "middle" state and reads the labels of the subscription gifts,
 * first in the window opened by its button, then in a popup created directly.
 */
#include "data/ResourcesConstants.h"
#include "economy/StorePopups.h"
#include "economy/SubscriptionViews.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "support/WholeGame.h"

namespace vallum {
namespace {

class EmperorWindows : public WholeGame {
protected:
    void SetUp() override { StartFrom("middle"); }
};

TEST_F(EmperorWindows, AGiftTrackIsTitledByHowOftenItComes) {
    Tap("ButtonPressEmperorGift");
    List<std::string> titles;
    // Tracks are gathered from all roots because the window's place in the scene is not known
    // here; the expected list also fixes their order.
    for (const Object* root : Object::Roots()) {
        for (const auto& track : root->GetAllBelow<SubscriptionGiftController>()) {
            titles.push_back(track->titleText->text());
        }
    }
    // The weekly subscription's tracks, then the monthly's; the last of each is a buff, which tells its effect.
    EXPECT_EQ(titles, (List<std::string>{"Daily\n Gems", "Daily\n Boosts", "Powers +25%", "Daily\n Gems",
                                         "Weekly\n Boosts", "Soldiers +15%"}));
}

TEST_F(EmperorWindows, ABuffGiftIsToldInPlaceOfItsDayAlone) {
    const StoreItemDefinition buff{"buff", "unitsdamage"};
    const Handle<PopupGift> gift = Instantiate(ResourcesConstants::POPUP_GIFT)->Get<PopupGift>();
    // For a buff the effect takes the place of day 3, and the amount and description are hidden.
    gift->Initialize(3, buff, {});
    EXPECT_EQ(gift->dayText->text(), "Soldiers +15%");
    EXPECT_FALSE(gift->amountText->Owner().ActiveSelf());
    EXPECT_FALSE(gift->descriptionText->Owner().ActiveSelf());
}

}  // namespace
}  // namespace vallum
