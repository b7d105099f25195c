/*
 * Shared helpers of the economy's windows: shortcuts to injected services, server time stamps,
 * texts and icons for items, and small interface actions. Most of them look things up on each call
 * and keep no state. The shortcuts dereference what the injector returns, so the service has to be
 * registered before they are used.
 */
#include "economy/EconomyTools.h"

#include "data/ConfigPrefsController.h"
#include "data/EnumNames.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Translation.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/IconLoader.h"
#include "framework/QuarnInjector.h"
#include "interface/PotionLook.h"
#include "interface/UIController.h"
#include "services/QuarnEngine.h"
#include "services/QuarnEngineIAP.h"

namespace vallum {

namespace Economy {

namespace Config = ConfigPrefsController;

QuarnEngine& Platform() {
    return *Inject<QuarnEngine>();
}

QuarnEngineIAP& Purchases() {
    return *Inject<QuarnEngineIAP>();
}

UIController& Display() {
    return *Inject<UIController>();
}

Sprite Icon(std::string_view key) {
    return Inject<IconLoader>()->GetSprite(key);
}

bool HasServerTime() {
    // Checks the engine itself instead of going through Platform, so it may be asked before the
    // engine is registered.
    const auto engine = Inject<QuarnEngine>();
    return engine && engine->GetStatusTimeRetriever() == ComponentStatus::INITIALIZED;
}

void StampServerTime(std::string_view key) {
    Prefs::SetString(key, ToText(Platform().GetTimeStamp()));
}

std::optional<TimeSpan> TimeSinceStamp(std::string_view key) {
    const auto stamp = TryParseDouble(Prefs::GetString(key));
    // A stamp that does not parse as a number gives no span, which callers must tell apart from a
    // span of zero.
    if (!stamp) return std::nullopt;
    return Platform().ParseTimeStamp(Platform().GetTimeStamp()) - Platform().ParseTimeStamp(*stamp);
}

std::string LowerName(ItemType type) {
    return ToLowerInvariant(NameOf(type));
}

const std::string& UnitName(ItemType type, const std::string& itemId) {
    // The id is the unit's index written as text. Every type other than HERO is looked up among
    // the mercenaries.
    const int index = ParseInt(itemId);
    return type == ItemType::HERO ? Config::unitsStats_Hero_Name[index] : Config::unitsStats_Mercenary_Name[index];
}

std::string PotionName(const std::string& itemId) {
    return PotionLook::Name(*Config::GetPotionDefinition(itemId));
}

Sprite PotionIcon(const std::string& itemId) {
    return PotionLook::Icon(*Config::GetPotionDefinition(itemId));
}

std::string BoostWaves(const std::string& itemId, float amount) {
    // An amount of 2 with a duration of 5 gives "x 10" and the translated word.
    return FormatText("x {0} {1}", amount * Config::GetBoostDefinition(itemId)->duration, Translate("NORMAL/waves"));
}

int BuffPercent(const std::string& buffId) {
    // A modifier of 1.25 gives 25, and 0.9 gives -10. Rounding comes before the subtraction to
    // absorb the float's error.
    return RoundToInt(Config::GetBuffDefinition(buffId)->modifier * 100) - 100;
}

std::string BuffKey(BuffType type) {
    return type == BuffType::UNITSDAMAGE ? "STORE/buff_units_damage" : "STORE/buff_general_damage";
}

List<BuffType> BuffTypes(const std::string& buffId) {
    List<BuffType> types;
    for (const std::string& name : Config::GetBuffDefinition(buffId)->buffTypes) {
        // An unknown name becomes SKILLDAMAGE instead of being dropped, so the list stays as long
        // as the definition's.
        types.push_back(ParseEnum<BuffType>(name).value_or(BuffType::SKILLDAMAGE));
    }
    return types;
}

std::string PriceBeforeDiscount(const std::string& iapName, float discountPercent) {
    // A full discount would divide by zero. Otherwise the price is scaled back up: 7.50 after 25
    // percent off was 10.00.
    if (discountPercent >= 100) return "";
    const double price = Platform().GetIAPPriceDec(iapName) * 100 / (100 - discountPercent);
    return FormatText("{0} {1:0.00}", Platform().GetIAPPriceSymbol(iapName), price);
}

void Show(const Behaviour& widget, bool shown) {
    widget.Owner().SetActive(shown);
}

void SetText(Label& label, std::string_view text, Color color) {
    label.SetText(text);
    label.color = color;
}

void Tabs::Select(int index) const {
    // Pages and buttons are matched by index, so there must be a page for every button. An index
    // outside the range deselects all tabs.
    for (int tab = 0; tab < buttons.Count(); ++tab) {
        pages[tab]->SetActive(tab == index);
        buttons[tab]->face->sprite = tab == index ? selected : normal;
        buttons[tab]->Owner().SetParent(tab == index ? &front : &behind, false);
    }
}

void GlideHomeCamera(float x, float delay, Callback<> arrived) {
    // Without a tagged camera nothing moves and arrived is not called, so no vital step should
    // depend on it alone.
    if (const auto camera = Object::FindWithTag("CameraDefence"))
        Tweens::MoveAxis(*camera, 0, x, 1).After(delay).Unscaled().Then(std::move(arrived));
}

}  // namespace Economy

}  // namespace vallum
