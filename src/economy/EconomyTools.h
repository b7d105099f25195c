#pragma once

#include <optional>
#include <string>

#include "data/Definitions.h"
#include "economy/EconomyWidgets.h"

// Small steps that many of the economy's windows take.

namespace vallum {

class QuarnEngine;
class QuarnEngineIAP;
class UIController;

namespace Economy {

// These throw when the scene has none.
QuarnEngine& Platform();
QuarnEngineIAP& Purchases();
UIController& Display();

/// From the scene's catalogue; none for an unknown key.
Sprite Icon(std::string_view key);

bool HasServerTime();
void StampServerTime(std::string_view key);
/// The server time since the stamp; none when it is missing or unreadable.
std::optional<TimeSpan> TimeSinceStamp(std::string_view key);

/// "gems" for GEMS.
std::string LowerName(ItemType type);
/// Of a hero or a mercenary, translated.
const std::string& UnitName(ItemType type, const std::string& itemId);
std::string PotionName(const std::string& itemId);
Sprite PotionIcon(const std::string& itemId);
/// "x 20 waves"
std::string BoostWaves(const std::string& itemId, float amount);
/// 25 for a modifier of 1.25.
int BuffPercent(const std::string& buffId);
/// The translation key of the buff's title; that of its description adds "_description".
std::string BuffKey(BuffType type);
List<BuffType> BuffTypes(const std::string& buffId);
/// What the product would cost without its discount; empty when the discount leaves no such price.
std::string PriceBeforeDiscount(const std::string& iapName, float discountPercent);

/// Shows or hides the object of a widget.
void Show(const Behaviour& widget, bool shown);
void SetText(Label& label, std::string_view text, Color color);
/// Shows one page and lifts its tab in front of the page's panel.
struct Tabs {
    const List<Handle<Button>>& buttons;
    const List<Handle<Object>>& pages;
    Object &behind, &front;
    Sprite normal, selected;

    void Select(int index) const;
};

/// Along the battlefield, within a second.
void GlideHomeCamera(float x, float delay, Callback<> arrived = {});

}  // namespace Economy

}  // namespace vallum
