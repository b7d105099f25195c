/*
 * Fills one announcement and reports its closing through onClosePopup. SetData may come before or
 * after OnStart, since both fill the labels once there is data. Each popup registers itself with
 * the injector when created, replacing the role of the one before.
 */
#include "menus/UIUnlockPopupGeneric.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "framework/QuarnInjector.h"

namespace vallum {
namespace {

void ShowLine(Label* line, const std::string& key) {
    if (!line) return;
    // An empty key hides the line, so that it leaves no blank label.
    line->Owner().SetActive(!key.empty());
    line->SetKey(key);
}

}  // namespace

void UIUnlockPopupGeneric::OnCreate() {
    QuarnInjector::the().SetObject<UIUnlockPopupGeneric>(this);
}

void UIUnlockPopupGeneric::OnStart() {
    if (_data) SetupPopupData();
    accept->onClick = {this, &UIUnlockPopupGeneric::ClosePopup};
}

void UIUnlockPopupGeneric::OnAfterFrame() {
    closeTimer += Time::UnscaledDelta();
    // The timer runs on unscaled time and holds back the back key only; the accept button works at
    // once.
    if (Input::BackPressed() && closeTimer > canCloseTime) ClosePopup();
}

void UIUnlockPopupGeneric::OnDestroy() {
    // Closing one popup may already have opened the next.
    const Handle<UIUnlockPopupGeneric> registered = Inject<UIUnlockPopupGeneric>();
    if (!registered || registered == this) QuarnInjector::the().RemoveObject<UIUnlockPopupGeneric>();
}

void UIUnlockPopupGeneric::SetData(UnlockGenericData data) {
    _data = std::move(data);
    SetupPopupData();
}

void UIUnlockPopupGeneric::SetupPopupData() {
    // Data must be set by now, as _data is read without a check.
    ShowLine(title, _data->titleKey);
    ShowLine(nameText, _data->nameKey);
    ShowLine(description, _data->descriptionKey);
    if (image) image->sprite = _data->sprite;
}

void UIUnlockPopupGeneric::ClosePopup() {
    onClosePopup.Dispatch();
    Destroy(Owner());
}

}  // namespace vallum
