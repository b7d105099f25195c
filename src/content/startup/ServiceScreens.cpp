/*
 * Draws what the platform services show over the game: short notes, the achievements, the
 * leaderboard and the store sheet. RegisterServiceScreens puts these functions into the hooks of
 * ServiceScreens, which is how the services reach them. The notes go to ShowNote, while the larger
 * screens are built inside a SystemSheet, whose Yes and No callbacks become the actions of their
 * buttons.
 */
#include "host/ServiceScreens.h"

#include "content/startup/Achievements.h"
#include "content/startup/StartupContent.h"
#include "content/startup/SystemSheet.h"
#include "engine/scene/Template.h"
#include "engine/text/Translation.h"

namespace vallum {
namespace {

using Kit::Hue;

// Translates twice: the inner call turns the id into the achievement's name, and the outer one
// sets that name into the sentence.
void AnnounceAchievement(const std::string& id) {
    ShowNote("icons/trophy", Translate("SERVICES/achievement_unlocked", Translate("ACHIEVEMENTS/" + id)));
}

// The frame of both lists. Its close button gives the sheet's No, so closing ends the sheet too
// and not just the window.
Kit::WindowParts Overlay(SystemSheet& sheet, std::string title, Vec2 size) {
    return Kit::Window(sheet.Owner(), {.title = std::move(title),
                                       .size = size,
                                       .order = Kit::Order::kSystem,
                                       .onClose = sheet.No(),
                                       .closeName = "overlayClose"});
}

void AddAchievement(Kit::Parent list, const Achievement& achievement, bool unlocked) {
    // The base of both texts: "siege" gives "ACHIEVEMENTS/siege" for the name and
    // "ACHIEVEMENTS/siege_goal" for what it takes.
    const std::string key = std::string("ACHIEVEMENTS/") + achievement.id;
    Image& row =
        Kit::Panel(list, achievement.id, unlocked ? Kit::Surface::Light : Kit::Surface::Inset, Place::Sized(470, 92));
    Image& picture = Kit::Card(row, "card", unlocked ? Hue::Red : Hue::Grey, achievement.picture,
                               Place::At(Anchor::kLeft, {10, 0}, {74, 74}));
    picture.Sibling<Widget>()->greyed = !unlocked;
    // The 60 kept free on the right, here and for the goal, is for the mark, which takes 44 and a
    // margin of 12.
    Kit::Caption(row, key, Kit::kHeading.Sized(23).Left(), Place::Fill(96, 12, 60, 46));
    Kit::Caption(row, key + "_goal", Kit::kNote.Colored(Kit::kBrown).Left(), Place::Fill(96, 44, 60, 10));
    Kit::Picture(row, "mark", unlocked ? "icons/laurel" : "icons/lock", Place::At(Anchor::kRight, {-12, 0}, {44, 44}));
}

void ShowAchievements(const std::set<std::string>& unlocked) {
    // The builder captures by reference, here and in the other sheets, so it must run before Open
    // returns and must not be kept.
    SystemSheet::Open("Achievements", {}, [&](SystemSheet& sheet) {
        Object& body = Overlay(sheet, "SERVICES/achievements", {1050, 610}).body;
        const int total = std::ssize(kAchievements);
        const Kit::BarParts bar = Kit::Bar(body, "achievementCount", Hue::Gold, Place::Top(0, 32, 260));
        // The cast keeps the fraction: 5 of 19 fills about 0.26 of the bar, where whole numbers
        // would give 0.
        bar.fill.fillAmount = static_cast<float>(unlocked.size()) / total;
        bar.label.SetText(FormatText("{0} / {1}", unlocked.size(), total));

        ScrollView& list = Kit::ScrollList(body, "achievementList", Place::Fill(0, 42, 0, 0), Axis::Vertical, 10, 2);
        // Two passes put the earned achievements first and keep the table's order within each
        // group. Each achievement matches just one pass.
        for (const bool earned : {true, false}) {
            for (const Achievement& achievement : kAchievements) {
                if (unlocked.contains(achievement.id) == earned) AddAchievement(list.content, achievement, earned);
            }
        }
    });
}

// The rank is the position in the list, so the scores must arrive with the best first. With no
// scores the caption changes, a picture appears and the loop adds no rows.
void ShowLeaderboard(const List<std::int64_t>& scores) {
    SystemSheet::Open("Leaderboard", {}, [&](SystemSheet& sheet) {
        Object& body = Overlay(sheet, "SERVICES/leaderboard", {640, 520}).body;
        Kit::Caption(body, scores.empty() ? "SERVICES/no_scores" : "SERVICES/best_waves", Kit::kBody,
                     Place::Top(0, 40));
        if (scores.empty()) Kit::Picture(body, "podium", "icons/leaderboard", Place::Centered({0, -20}, {240, 240}));
        Object& rows = Kit::Column(body, "scores", Place::Fill(0, 50, 0, 0), 8);
        for (int rank = 0; rank < scores.Count(); ++rank) {
            Image& row = Kit::Panel(rows, "row", Kit::Surface::Light, Place::Sized(520, 66));
            Kit::Text(row, "rank", Kit::kHeading, Place::Left(14, 50), ToText(rank + 1));
            // Equal margins of 80 keep the score's box in the middle of the row and clear of the
            // rank and the trophy, which each end 64 from their edge.
            Kit::Text(row, "score", Kit::kHeading, Place::Fill(80, 6, 80, 6), Translate("SERVICES/wave", scores[rank]));
            if (rank == 0) Kit::Picture(row, "trophy", "icons/trophy", Place::At(Anchor::kRight, {-14, 0}, {50, 50}));
        }
    });
}

// The key completes "SERVICES/product_", and the picture is the full path of an image.
struct ProductLooks {
    std::string key;
    std::string picture;
};

// Derives text and picture from a product's id. Sizes of one family share a text: "gems_02" would
// give the key "gems" and the picture "goods/gems2". An id without digits keeps its whole name as
// key, and "emperor_month" would get "goods/subscription_month".
ProductLooks LooksOf(const std::string& name) {
    const std::size_t digits = name.find_first_of("0123456789");
    if (digits == name.npos) {
        const bool subscription = name.starts_with("emperor_");
        return {name, "goods/" + (subscription ? "subscription" + name.substr(name.find('_')) : name)};
    }
    // Drops the one separator before the digits, so an id with a number needs exactly one there.
    // The conversion below also drops leading zeros.
    const std::string family = name.substr(0, digits - 1);
    return {family, FormatText("goods/{0}{1}", family, std::stoi(name.substr(digits)))};
}

void ShowStoreSheet(const Product& product, Callback<bool> onAnswer) {
    SystemSheet::Open("StoreSheet", std::move(onAnswer), [&](SystemSheet& sheet) {
        const ProductLooks looks = LooksOf(product.definition.id);
        const auto dialog =
            Kit::Dialog(sheet.Owner(), {.title = "SERVICES/store_title",
                                        .picture = looks.picture,
                                        .choices{{"storeCancel", Hue::Red, "SERVICES/cancel", sheet.No()},
                                                 {"storeBuy", Hue::Green, "SERVICES/buy", sheet.Yes()}},
                                        .order = Kit::Order::kSystem});
        std::string price = product.localizedPriceString;
        // A period of 0 leaves the bare price. With 30 days the price becomes a sentence, and
        // trial days above 0 choose the one that mentions the trial.
        if (product.periodDays > 0) {
            price = Translate(product.trialDays > 0 ? "SERVICES/trial" : "SERVICES/period", price, product.periodDays,
                              product.trialDays);
        }
        // Set on the label afterwards, because the message is put together from three texts and is
        // not a single key.
        dialog.message.SetText(FormatText("<size=130%>{0}</size>\n<color=#b8322a>{1}</color>\n<size=80%>{2}</size>",
                                          Translate("SERVICES/product_" + looks.key), price,
                                          Translate("SERVICES/no_charge")));
    });
}

}  // namespace

void RegisterServiceScreens() {
    // Needs a wrapper, since the hook passes a key and a detail while ShowNote expects a picture
    // and finished text.
    ServiceScreens::showNote = [](const std::string& key, const std::string& detail) {
        ShowNote("icons/info", Translate(key, detail));
    };
    ServiceScreens::announceAchievement = AnnounceAchievement;
    ServiceScreens::showAchievements = ShowAchievements;
    ServiceScreens::showLeaderboard = ShowLeaderboard;
    ServiceScreens::showStoreSheet = ShowStoreSheet;
}

}  // namespace vallum
