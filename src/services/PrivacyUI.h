#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Pointer.h"

namespace vallum {

class Label;
class QuarnEngine;
class QuarnEngineFirebase;
class QuarnEnginePrivacy;

/// Both consent windows: the one of the first run, and the one behind the pause menu where consent is revoked.
class PrivacyUI : public Behaviour, public PointerHandler {
public:
    static inline bool IsWindowOpen = false;

    /// By the back key.
    bool canBeClosed = false;
    Handle<Object> windowInfo;
    /// Its text has one placeholder, for the sentence with the link to the policy.
    Handle<Label> PrivacyPolicyBody;

    void Initialize(QuarnEnginePrivacy* privacy);

    void ButtonAccept();
    void ButtonDecline();
    void ButtonDoNotAccept() { windowInfo->SetActive(true); }
    void ButtonRevoke() { windowInfo->SetActive(true); }
    void ButtonCloseInfo() { windowInfo->SetActive(false); }
    void ButtonRevokeDefinitive();
    void ButtonClose();
    void ShowPrivacy();

    void OnPointerClick(const PointerEvent& event) override;
    /// Late in the frame, so that the window beneath does not take the same back key for its own.
    void OnAfterFrame() override;

private:
    void SetupPrivacyBody();

    Handle<QuarnEngine> quarnEngine;
    Handle<QuarnEnginePrivacy> quarnEnginePrivacy;
    Handle<QuarnEngineFirebase> quarnEngineFirebase;
};

}  // namespace vallum
