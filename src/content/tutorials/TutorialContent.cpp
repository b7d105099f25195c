#include "content/Content.h"
#include "content/figures/Figures.h"
#include "content/tutorials/Adviser.h"
#include "engine/scene/Template.h"
#include "menus/UISorcererTowerIcon.h"
#include "menus/UIWindowUnlock.h"

namespace vallum {
namespace {

using Adviser::Veil;

const std::string kFolder = "Canvas/Tutorial/";

/// A speech that is a window of the home city, and no step of a tutorial.
template <class Window>
void RegisterAnnouncement(const std::string& path, const Adviser::Speech& speech) {
    Template::Register(path, [speech](Object& root) {
        Adviser::BuildSpeech(root, speech, "CloseWindow", {&root.Add<Window>(), &Window::CloseWindow});
    });
}

void RegisterSpeeches() {
    RegisterAnnouncement<UIWindowUnlock>(kFolder + "CanvasRouletteUnlock",
                                         {"TUTORIAL/roulette", "scenes/unlock_roulette"});
    RegisterAnnouncement<UISorcererTowerUnlocked>("CANVAS/Tutorial/CanvasTutorial_SorcererTower",
                                                  {"TUTORIAL/sorcerer", "scenes/sorcerer_tower"});
    const std::pair<std::string, Adviser::Speech> speeches[] = {
        {kFolder + "CanvasTutorial_0", {"TUTORIAL/welcome", {}}},
        {kFolder + "CanvasTutorial_8", {"TUTORIAL/praise", "icons/units"}},
        {kFolder + "CanvasTutorialGeneral_0", {"TUTORIAL/general", "icons/experience"}},
        {kFolder + "CanvasTutorialMap_0", {"TUTORIAL/map", "icons/map"}},
        {kFolder + "CanvasTutorialMap_5", {"TUTORIAL/colony", "scenes/colony2"}},
        {kFolder + "CanvasTutorial_FirstWaveArmy", {"TUTORIAL/army", "icons/faction_italian", true}},
        {kFolder + "CanvasTutorial_FirstWaveElephants", {"TUTORIAL/elephants", FigurePicture("siege/elephant0"), true}},
        {kFolder + "CanvasTutorial_Heroes", {"TUTORIAL/heroes", "icons/heroes"}},
        {kFolder + "CanvasTutorial_Mercenaries", {"TUTORIAL/mercenaries", "icons/kind_mercenary"}},
        {kFolder + "CanvasBankUnlock", {"TUTORIAL/bank", "scenes/bank"}},
    };
    for (const auto& [path, speech] : speeches) {
        Template::Register(path, [speech = speech](Object& root) { Adviser::BuildSpeechPopup(root, speech); });
    }
}

}  // namespace

void RegisterTutorialContent() {
    RegisterSpeeches();
}

}  // namespace vallum
