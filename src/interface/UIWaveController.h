#pragma once

#include "data/Enums.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vallum {

class WaveController;

/// The wave bar, all but its fill: the caption, who attacks whom, the kinds of unit in the group that comes next, and
/// the banners of the legions that an invasion still awaits.
class UIWaveController : public Behaviour {
public:
    static constexpr int kGroups = 3;

    Handle<Label> textBar;
    Handle<Image> enemyWaveImage, wallWaveImage;
    /// By enemy faction, which is also by terrain.
    Array<Sprite, 4> enemyWaveIcons;
    Sprite playerWaveIcon;
    /// The strip of unit icons and its background.
    Handle<Widget> transformParent;
    Handle<Image> imageParent;
    List<Handle<Image>> objectsSpawn;
    Array<Handle<Object>, kGroups> objectsBanner;

    void SetPhaseInitial();
    void SetPhaseAction(BarType type, Faction faction, List<UnitType> unitTypeA, List<UnitType> unitTypeB,
                        List<UnitType> unitTypeC);
    void ShowMiniWave(bool changeMiniWave);
    void ResetBar();
    void ShowEnemyIcon(Faction faction);
    void ShowEnemyIconInvade();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void ShowWaveCaption();
    void ShowLegionBanners();
    void LiftLegionBanners();
    void ShowGroup(bool glide);
    void ShowArmyStrip(bool shown);
    void SetStripX(float x);
    void AddIcon(const std::string& kind, float x);
    void DestroyIcons();

    List<Handle<Object>> iconsArray;
    int miniWaveIndex = 0;
    Faction barFaction = Faction::Humans;
    BarType barType = BarType::Horde;
    Array<List<UnitType>, kGroups> groups_;
    Array<float, kGroups> timeRomanInvasion;
    Handle<WaveController> waveController;
};

}  // namespace vallum
