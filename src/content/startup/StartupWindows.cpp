/*
 * Builds the windows for privacy consent, its later review, a failed sign-in and a damaged save.
 * The first three are templates: each puts its component on the root and then binds the buttons to
 * that component's methods. The two consent windows share one builder and differ only in their
 * ConsentPlan. The notice of a damaged save is no template; it is called directly and opens a
 * SystemSheet when Prefs has something to report.
 */
#include "content/startup/StartupContent.h"
#include "content/startup/SystemSheet.h"
#include "engine/scene/Template.h"
#include "engine/storage/Prefs.h"
#include "engine/text/Translation.h"
#include "menus/UIWindowCloud.h"
#include "services/PrivacyUI.h"
#include "services/QuarnEngine.h"

namespace vallum {
namespace {

using Kit::Hue;

/// What the two consent windows differ in.
struct ConsentPlan {
    // A translation key, as is the warning below.
    std::string body;
    // Left empty when the window must be answered; this also decides canBeClosed.
    Callback<> onClose;
    List<Kit::Choice> choices;
    /// The question before the game is left, and the answer that leaves it.
    std::string warning;
    Kit::Choice leave;
};

// Builds two layers on one PrivacyUI: the window with its choices, and above it a hidden question
// that asks again before the player leaves. The component keeps handles to the body text and the
// question, so it can change them later.
void BuildConsentWindow(PrivacyUI& privacy, const ConsentPlan& plan) {
    const auto window = Kit::Window(privacy.Owner(), {.title = "PRIVACY/title",
                                                      .size{820, 440},
                                                      .order = Kit::Order::kSystem,
                                                      .onClose = plan.onClose,
                                                      .closeName = "ButtonClose"});
    Kit::Picture(window.body, "seal", "icons/privacy", Place::At(Anchor::kTopLeft, {14, -50}, {150, 150}));
    // The bottom margin of 96 leaves room for the row of choices, which reaches up to 6 + 70 = 76.
    privacy.PrivacyPolicyBody = Kit::Text(window.body, "PrivacyPolicyBody", Kit::kBody.Sized(25).Left(),
                                          Place::Fill(190, 6, 14, 96), Translate(plan.body));
    Object& row = Kit::Row(window.body, "choices", Place::Bottom(6, 70), 24);
    for (const Kit::Choice& choice : plan.choices) {
        Kit::TextButton(row, choice.name, choice.hue, choice.key, Place::Sized(260, 70), choice.click);
    }

    // True just when the plan has a close action: false for the first agreement, true for the
    // later one.
    privacy.canBeClosed = bool(plan.onClose);
    // The box gives the question a parent of its own, so that it can be shown and hidden as a
    // whole. Its order is one above the window's, which keeps it on top.
    privacy.windowInfo = Kit::Box(privacy, "windowInfo");
    Kit::Dialog(
        *privacy.windowInfo,
        {.title = "PRIVACY/title",
         .message = plan.warning,
         .picture = "icons/warning",
         .choices{plan.leave, {"ButtonCloseInfo", Hue::Blue, "PRIVACY/back", {&privacy, &PrivacyUI::ButtonCloseInfo}}},
         .order = Kit::Order::kSystem + 1});
    privacy.windowInfo->SetActive(false);
}

// Gives no close action, so the player has to pick one of the two choices. The choice that refuses
// and the button that leaves the game are separate methods, with the warning between them.
void BuildAgreement(Object& root) {
    auto* privacy = &root.Add<PrivacyUI>();
    BuildConsentWindow(
        *privacy,
        {.body = "PRIVACY/body",
         .choices{{"ButtonDoNotAccept", Hue::Red, "PRIVACY/do_not_accept", {privacy, &PrivacyUI::ButtonDoNotAccept}},
                  {"ButtonAccept", Hue::Green, "PRIVACY/accept", {privacy, &PrivacyUI::ButtonAccept}}},
         .warning = "PRIVACY/decline_info",
         .leave{"ButtonDecline", Hue::Red, "PRIVACY/quit", {privacy, &PrivacyUI::ButtonDecline}}});
}

// Unlike the first agreement this one can be closed without a choice. Revoking has two steps:
// ButtonRevoke in the window and ButtonRevokeDefinitive in the question.
void BuildPostAgreement(Object& root) {
    auto* privacy = &root.Add<PrivacyUI>();
    BuildConsentWindow(
        *privacy,
        {.body = "PRIVACY/post_body",
         .onClose{privacy, &PrivacyUI::ButtonClose},
         .choices{{"ButtonRevoke", Hue::Red, "PRIVACY/revoke", {privacy, &PrivacyUI::ButtonRevoke}},
                  {"ShowPrivacy", Hue::Blue, "PRIVACY/policy", {privacy, &PrivacyUI::ShowPrivacy}}},
         .warning = "PRIVACY/revoke_info",
         .leave{"ButtonRevokeDefinitive", Hue::Red, "PRIVACY/revoke", {privacy, &PrivacyUI::ButtonRevokeDefinitive}}});
}

// Offers a new attempt or play without the connection, and sets no close action besides these two.
void BuildSignInError(Object& root) {
    auto* cloud = &root.Add<UIWindowCloud>();
    Kit::Dialog(
        root, {.title = "STARTUP/sign_in_failed_title",
               .message = "STARTUP/sign_in_failed",
               .picture = "icons/cloud_error",
               .choices{{"RetryGPGConnection", Hue::Blue, "STARTUP/retry", {cloud, &UIWindowCloud::RetryGPGConnection}},
                        {"LoadWithoutGPGConnection",
                         Hue::Green,
                         "STARTUP/play_on",
                         {cloud, &UIWindowCloud::LoadWithoutGPGConnection}}},
               .order = Kit::Order::kSystem});
}

}  // namespace

void AddRecoveryNotice() {
    const std::optional<Prefs::Recovery>& recovery = Prefs::RecoveryNotice();
    // Without a recovery to report, no sheet is opened.
    if (!recovery) return;
    SystemSheet::Open("RecoveryNotice", {}, [&](SystemSheet& sheet) {
        // Two above the system order, so it also covers a consent window and the question on top
        // of that.
        const auto dialog = Kit::Dialog(sheet.Owner(), {.title = "STARTUP/damaged_title",
                                                        .picture = "icons/warning",
                                                        .choices{{"recoveryOk", Hue::Green, "STARTUP/ok", sheet.Yes()}},
                                                        .order = Kit::Order::kSystem + 2});
        // Tells whether a copy replaced the save or it was lost. Only the file's name is shown,
        // without its folders: "saves/a.dat" would read "a.dat".
        dialog.message.SetText(
            Translate(recovery->restoredFromCopy ? "STARTUP/damaged_restored" : "STARTUP/damaged_lost",
                      recovery->damagedFile.filename().string()));
    });
}

void RegisterStartupWindows() {
    Template::Register("CanvasPrivacy", BuildAgreement);
    Template::Register("CanvasPrivacyPost", BuildPostAgreement);
    // Uses the engine's own constant, so the name registered here and the one the engine holds
    // cannot drift apart.
    Template::Register(QuarnEngine::GPG_ERROR_WINDOW_PATH, BuildSignInError);
}

}  // namespace vallum
