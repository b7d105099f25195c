/*
 * Assembles the battle scene and registers its builder under the name `MainScene`. The builder
 * lays the ground, cameras and loot first, then puts the battle's behaviours on one
 * `GameController` object, and last adds the display and what hangs on it. The
 * `UpgradesController` receives the anchors that mark where units, towers and walls stand. The
 * order of the steps matters, as later ones fetch components that earlier ones have put on the
 * controller.
 */
#include "battle/DropItemBehaviour.h"
#include "battle/LightingController.h"
#include "battle/MainController.h"
#include "battle/Touch_Battle.h"
#include "battle/UpgradesController.h"
#include "battle/WaveController.h"
#include "content/Content.h"
#include "content/audio/AudioContent.h"
#include "content/economy/EconomyContent.h"
#include "content/interface/BattleDisplay.h"
#include "content/interface/Potions.h"
#include "content/kit/Kit.h"
#include "content/map/MapParts.h"
#include "content/menus/UpgradeWindows.h"
#include "content/tutorials/TutorialContent.h"
#include "content/units/Ground.h"
#include "content/world/Battlefield.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "interface/UIController.h"
#include "map/AchievementsController.h"
#include "map/UIIncomeColonies.h"
#include "menus/CastleUpgradeController.h"

namespace vallum {
namespace {

// Makes one child of `parent` per position and stores it at the same index. The index is also
// added to the name, so two positions under "hero" give `hero0` and `hero1`.
template <class Anchors, class Positions>
void PlaceAnchors(Anchors& anchors, Object& parent, const std::string& name, const Positions& positions) {
    // A list that can be resized is fitted to the positions. A fixed array skips this step, so it
    // needs at least as many places as there are positions.
    if constexpr (requires { anchors.resize(0); }) anchors.resize(positions.size());
    for (int i = 0; i < positions.Count(); ++i) anchors[i] = parent.AddChild(name + std::to_string(i), positions[i]);
}

void AddAnchors(UpgradesController& field) {
    using namespace Battlefield;
    Object& root = Object::Create("Anchors");
    root.AddChild("BattlefieldEnd", kEnd).SetTag("BattlefieldEnd");
    root.AddChild("BattlefieldStart", kStart).SetTag("BattlefieldStart");

    field.attackTransform = root.AddChild("waveSpawn", kWaveSpawn);
    field.attackInvasionTransform = root.AddChild("invasionSpawn", kInvasionSpawn);
    field.defenceTransform = root.AddChild("defenderSpawn", kDefenderSpawn);
    field.wallTransform = root.AddChild("wall", kGate);
    field.pitchTransform = root.AddChild("ditch", kDitch);
    field.bankTransform = root.AddChild("bank", kBank);
    field.sorcererTowerTransform = root.AddChild("sorcererTower", kSorcererTower);
    field.generalAttackTransform = root.AddChild("invadingGeneral", kInvadingGeneral);

    PlaceAnchors(field.generalTransform, root, "general", kGenerals);
    PlaceAnchors(field.heroesTransform, root, "hero", kHeroes);
    PlaceAnchors(field.preSpawnTransform, root, "garrison", kPreSpawns);
    PlaceAnchors(field.catapultsTransform, root, "catapult", kCatapults);
    PlaceAnchors(field.towersTransform, root, "tower", kTowers);
    PlaceAnchors(field.goblinsTowersTransform, root, "enemyTower", kEnemyTowers);
    // The enemy kinds share one set of tower anchors, so moving a position in `kEnemyTowers` moves
    // the towers of all four. The goblins' anchors have to be placed before this line.
    field.skeletonsTowersTransform = field.wolvesTowersTransform = field.orcsTowersTransform =
        field.goblinsTowersTransform;

    field.wallArchersLeftParentTransform = root.AddChild("archersLeft");
    field.wallArchersRightParentTransform = root.AddChild("archersRight");
    // The sign of z picks the row: an archer at z = 1 goes left, one at z = 0 or below goes right.
    // `wallArchersTransform` holds both rows together, in the order of `kArchers`.
    for (const Vec3 position : kArchers) {
        const auto row = position.z > 0 ? field.wallArchersLeftParentTransform : field.wallArchersRightParentTransform;
        field.wallArchersTransform.push_back(row->AddChild("archer", position));
    }
}

// Gives the loot behaviour two templates for a gem, one for the world and one for the interface.
// The world gem is a billboard, so it faces the camera; the other is a plain 48 by 48 image. No
// gem is dropped here.
void AddLoot() {
    auto& loot = Object::Create("Loot").Add<DropItemBehaviour>();
    loot.gemPrefabs = {{"Gem", [](Object& gem) {
                            gem.SetLocalScale(Vec3(0.3f));
                            gem.Add<SpriteRenderer>(Sprite("icons/gem"), 0.75f).billboard = true;
                        }}};
    loot.gemUIPrefabs = {{"GemUI", [](Object& gem) {
                              Widget::Put(gem, Place::Sized(48, 48));
                              gem.Add<Image>(Sprite("icons/gem"));
                          }}};
}

void BuildMainScene() {
    AddMusic();
    Battlefield::AddCameras();
    AddBattleGround();
    AddLoot();
    PreloadWorldMap();

    // The master comes first: its start loads the progress that all the others read.
    Object& controller = Object::Create("GameController");
    controller.SetTag("GameController");
    controller.Add<MainController>();
    auto& field = controller.Add<UpgradesController>();
    field.sfxPowerWarCry = Sound("battle/war_cry");
    // Must follow the creation of `field`, whose transforms it fills.
    AddAnchors(field);
    // A horde comes nearly as thick as an army.
    controller.Add<WaveController>().timeWaveDurationPerCohort = 2.8f;
    Battlefield::AddLights(controller.Add<LightingController>());
    controller.Add<Touch_Battle>();
    AddInterfaceSounds(controller);

    controller.Add<AchievementsController>();

    // The steps below depend on this call: they use its slots, and they fetch `UIController` and
    // `CastleUpgradeController` from the controller, neither of which this function adds itself.
    const DisplaySlots slots = BuildBattleDisplay(controller);
    UIIncomeColonies& income = AddColonyIncome(slots.income, Place::Sized(176, 30));
    income.objectUpgradeMenu = controller.Get<CastleUpgradeController>()->castlePanel;
    // The link goes both ways: the income panel knows the castle's upgrade panel, and the display
    // knows the income panel.
    controller.Get<UIController>()->uiIncomeColonies = income;
    AddEconomy(controller, slots.homeIcons);
    AddSorcererTower(controller, *controller.Get<UIController>()->canvasUpgradeSorcererTower);
    AddPotionSlots(slots.potions);
    AddActivePotions(slots.activePotions);
    AddMainTutorial(controller);
}

}  // namespace

void RegisterBattleContent() {
    // Only the function is handed over, so registering builds nothing of the scene.
    Scenes::Register("MainScene", BuildMainScene);
}

}  // namespace vallum
