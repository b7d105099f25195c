#pragma once

namespace vallum {

/// Registers every scene and template of the game.
void RegisterContent();

// One for each folder.
void RegisterStartupContent();
void RegisterWorldContent();
void RegisterUnitContent();
void RegisterBattleContent();
void RegisterInterfaceContent();
void RegisterMenuContent();
void RegisterMapContent();
void RegisterEconomyContent();
void RegisterAdContent();
void RegisterTutorialContent();
void RegisterDebugContent();

}  // namespace vallum
