/*
 * Rations a budget of gems over won waves and turns single kills into credited rubies. StartWave
 * fixes the wave's quota, and DropGems checks it before it throws a gem, so nothing drops until
 * StartWave has run. A thrown gem then passes through Drop, Gather and DroppableAnimationEnd,
 * linked by tween callbacks. The window's progress lives in PlayerPrefsController, and its gem
 * count rises in the last step alone, so the remaining budget is measured in gems credited, not
 * thrown.
 */
#include "battle/DropItemBehaviour.h"

#include "data/ConfigPrefsController.h"
#include "data/PlayerPrefsController.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "framework/QuarnInjector.h"
#include "interface/UIController.h"

namespace vallum {
namespace {

namespace Progress = PlayerPrefsController;

// Both against a draw from 1 to 99.
constexpr int kWaveGivesGemsBelow = 55;
// Draws from 70 to 99 let a kill drop its gem, 30 chances in 99.
constexpr int kKillDropsFrom = 70;

constexpr float kFlightToCounter = 0.25f;

int Draw() {
    return Random::Range(1, 100);
}

}  // namespace

void DropItemBehaviour::OnCreate() {
    QuarnInjector::the().SetObject<DropItemBehaviour>(this);
}

void DropItemBehaviour::StartWave() {
    const GameBalance& balance = ConfigPrefsController::gameBalance;
    gemsAmount = gemsCounter = 0;
    canDropGems = false;
    // The window advances in MainController::WinWave, so a lost wave does not use it up. Both
    // counters restart together, or the old window's gems would be charged to the new budget.
    if (Progress::lootWavesCounter() >= balance.lootWaves) {
        Progress::lootWavesCounter = 0;
        Progress::lootGemsCounter = 0;
    }

    // In double the difference of two ints cannot overflow. It is negative if the budget was
    // lowered below what is already credited, and the wave then gives nothing.
    const int remaining = ToInt(static_cast<double>(balance.lootGems) - Progress::lootGemsCounter());
    if (remaining <= 0) return;
    // With lootWaves at 10, the wave that starts with the counter at 8 gets the whole remainder
    // and skips both chance draws.
    dropAllReaminingGems = Progress::lootWavesCounter() == balance.lootWaves - 2;
    canDropGems = dropAllReaminingGems || Draw() < kWaveGivesGemsBelow;
    if (!canDropGems) return;
    // An ordinary wave draws from 0 to the remainder, then caps it: with 7 remaining and a cap of
    // 3, draws of 3 to 7 all give 3. A draw of 0 leaves the wave without gems.
    gemsAmount = dropAllReaminingGems
                     ? remaining
                     : Clamp(Random::Range(0, SaturatingAdd(remaining, 1)), 0, balance.lootGemsMaxPerWave);
}

void DropItemBehaviour::DropGems(Vec3 start) {
    if (!canDropGems || gemsCounter >= gemsAmount) return;
    if (!dropAllReaminingGems && Draw() < kKillDropsFrom) return;

    ++gemsCounter;
    if (!uiController) uiController = Inject<UIController>();
    if (!myCamera) GetCamera();
    if (gemPrefabs.empty()) return;

    const float reach = Random::Range(2.5f, 3.5f);
    // The landing height is absolute, while the points between are offsets from the start. With a
    // reach of 3 they lie 1.2, 2.4 and 2.7 back along x.
    const Vec3 landing{start.x - reach, Random::Range(0.5f, 1.5f), start.z};
    const auto gem = Instantiate(gemPrefabs[Random::Range(0, gemPrefabs.Count())], start, kNoRotation, &Owner());
    Drop(*gem, start, start + Vec3(-0.4f * reach, 1.5f, 0), start + Vec3(-0.8f * reach, 0.5f, 0),
         start + Vec3(-0.9f * reach, 0.8f, 0), landing, Distance(start, landing) / 2);
}

void DropItemBehaviour::GetCamera() {
    myCamera = Camera::Main();
}

void DropItemBehaviour::Drop(Object& dropItem, Vec3 startPosition, Vec3 middleHighPosition, Vec3 middleLowPosition,
                             Vec3 middleHighPosition2, Vec3 finalPosition, float timeMove) {
    // A long hop and a short one, at an even pace.
    const float seconds = timeMove / 2;
    // For a distance of 3, timeMove is 1.5 and the flight lasts 0.75 seconds: about 0.56 for the
    // first hop and 0.19 for the second, which waits for the first to end.
    const float first = seconds * 0.75f;
    Tweens::Scale(dropItem, kOne, seconds);
    Tweens::MoveAlong(dropItem, {startPosition, middleHighPosition, middleHighPosition, middleLowPosition}, first)
        .Unscaled();
    Tweens::MoveAlong(dropItem, {middleLowPosition, middleHighPosition2, middleHighPosition2, finalPosition},
                      seconds - first)
        .After(first)
        .Unscaled()
        .Then({this, [this, &dropItem] { Gather(dropItem); }});
}

void DropItemBehaviour::Gather(Object& item) {
    // An item named Ruby matches a path that ends in RubyUI. Without a match the first display gem
    // stands in.
    const auto isCounterpart = [&](const Template& candidate) { return candidate.Path().ends_with(item.name + "UI"); };
    const auto match = std::ranges::find_if(gemUIPrefabs, isCounterpart);
    Object& panel = *uiController->rubyPanel;

    const Vec3 onScreen{Vec2(myCamera->WorldToScreen(item.Position())), 0};
    Object& copy = *Instantiate(match == gemUIPrefabs.end() ? gemUIPrefabs[0] : *match, onScreen, kNoRotation, &panel);
    Tweens::Move(copy, {Vec2(panel.Position()), 0}, kFlightToCounter).Unscaled().Then({this, [this, &copy] {
                                                                                           DroppableAnimationEnd(copy);
                                                                                       }});
    Destroy(item);
}

void DropItemBehaviour::DroppableAnimationEnd(Object& item) {
    Destroy(item);
    Object& panel = *uiController->rubyPanel;
    Tweens::Scale(panel, Vec3(1.1f), 0.1f).Unscaled().Then([&panel] {
        Tweens::Scale(panel, kOne, 0.05f).Unscaled();
        // The window's count and the ruby balance rise together, once the panel has finished
        // swelling.
        Progress::lootGemsCounter += 1;
        Progress::AddAndSaveRubies(1);
    });
}

}  // namespace vallum
