#pragma once

#include <optional>

#include "data/UnlockGenericData.h"
#include "engine/ui/Button.h"
#include "framework/QuarnSignal.h"

namespace vallum {

/// The popup that shows one announcement, and destroys itself when it is closed.
class UIUnlockPopupGeneric : public Behaviour {
public:
    /// Any of these four may be missing.
    Handle<Label> title, nameText, description;
    Handle<Image> image;
    Handle<Button> accept;
    /// The back key is only heeded after so many seconds.
    float canCloseTime = 1.5f;
    QuarnSignal onClosePopup;

    const std::optional<UnlockGenericData>& data() const { return _data; }
    void SetData(UnlockGenericData data);
    void SetupPopupData();
    void ClosePopup();

    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

private:
    std::optional<UnlockGenericData> _data;
    float closeTimer = 0;
};

}  // namespace vallum
