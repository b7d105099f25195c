#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Object.h"

namespace vallum {

class AudioSource;
class Body;
class MainController;

/// The gate of the wall in play, on the object tagged "Gate". It opens to let defenders out, takes the attackers' blows
/// from the wall's life, breaks when that is spent, and shows the decorations that the wall's level has earned.
class GateController : public Behaviour {
public:
    /// The wall's model, 0 to 3.
    int gateLevel = 0;
    bool isOpen = false;
    bool isDestroyed = false;
    float timeToCheckClose = 2;
    List<Handle<Object>> upgradesArray, doorUpgrades;
    Handle<Object> bridge, bridgeUpgrade;
    Sound sfxOpenGate, sfxDestroyGate;
    Handle<Object> gateLeftTransform, gateRightTransform;

    void OpenGate();
    void CloseGate();
    void Hitted(float damage);
    void DestroyDoor();
    void SetWallUpgrades();

    void OnCreate() override;
    void OnFrame() override;

private:
    void Swing(bool open);
    void ShowOwnUpgrades();
    void ShowEnemyUpgrades();

    float timeToCheckCloseCounter_ = 0;
    Handle<MainController> mainController_;
    Handle<AudioSource> audioSource_;
};

/// Throws the pieces of a broken door along x.
class BrokenDoorController : public Behaviour {
public:
    List<Handle<Body>> rigidBodiesArray = List<Handle<Body>>(2);
    float forceExplosionFrom = 0, forceExplosionTo = 0;

    void OnStart() override;
};

}  // namespace vallum
