/*
 * Registers the builders of the startup content and builds the splash scene. The builders are only
 * filed under their names here and run when a scene or template of that name is called for. The
 * splash scene creates the platform layer first, because the general settings it returns receive
 * the loading bar and the sign-in panel. Both start hidden, and it is left to the holders of those
 * settings to show them.
 */
#include "content/startup/StartupContent.h"

#include "content/Content.h"
#include "content/kit/Kit.h"
#include "engine/Loop.h"
#include "engine/render/Atlas.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "framework/Decorations.h"
#include "menus/TranslationsController.h"
#include "services/QuarnEngineConfiguration.h"

namespace vallum {
namespace {

constexpr float kRaysTurnSeconds = 4;

void BuildSplashScene() {
    if (Settings::GetBool("debugConsole")) Instantiate("Debug/Console");
    QuarnEngineConfiguration& configuration = AddQuarnEngine();

    // The largest picture of the launch, at the size that covering the screen gives it, is drawn while the rest of the
    // first frame is made ready.
    const Sprite title("scenes/title");
    // The sprite and the fit must match the title picture below, or the size drawn ahead is not
    // the one shown.
    Atlas::DrawAhead(title, glm::roundEven(Image::FittedSize(title.Size(), Screen::Size(), Image::Fit::Cover)));
    Object& screen = Kit::ScreenCanvas("Splash", Kit::Order::kDisplay);
    Kit::Picture(screen, "title", "scenes/title", Place::Fill(), Image::Fit::Cover);
    Kit::PopIn(Kit::Picture(screen, "logo", "scenes/logo", Place::At(Anchor::kTop, {0, -30}, {720, 240})));

    const Place foot = Place::At(Anchor::kBottom, {0, 44}, {620, 42});
    const Kit::BarParts bar = Kit::Bar(screen, "imageLoadingSplashScreen", Kit::Hue::Gold, foot);
    bar.fill.fillAmount = 0;
    Kit::Picture(bar.root, "coin", "icons/coin", Place::On(Anchor::kLeft, {0, 0}, {64, 64})).Owner().Add<Rotate>();
    // Hiding the root hides the fill, the label and the coin together, so one switch brings them
    // all back.
    bar.root.SetActive(false);
    configuration.objectLoadingBar = bar.root;
    configuration.imageLoadingSplashScreen = bar.fill;
    configuration.textLoadingSplashScreen = bar.label;
    // The same label is also in the configuration, so two components can write to it.
    screen.Add<TranslationsController>().textLoading = bar.label;

    // Starts 100 above the bottom edge; the bar ends at 44 + 42 = 86, so both can show at once.
    Object& signingIn =
        Kit::Panel(screen, "objectCloudLoad", Kit::Surface::Dark, Place::At(Anchor::kBottom, {0, 100}, {380, 76}))
            .Owner();
    auto& rays = signingIn.Add<TweenRotateLoop>();
    // Shares its centre with the cloud: 8 + 84 / 2 = 50 and 22 + 56 / 2 = 50. Resizing one means
    // moving it as well.
    rays.image = Kit::Picture(signingIn, "rays", "icons/rays", Place::At(Anchor::kLeft, {8, 0}, {84, 84}));
    rays.image->color = Kit::kGold.WithAlpha(0.8f);
    rays.rotationTime = kRaysTurnSeconds;
    Kit::Pulse(Kit::Picture(signingIn, "cloud", "icons/cloud_load", Place::At(Anchor::kLeft, {22, 0}, {56, 56})));
    Kit::Caption(signingIn, "STARTUP/signing_in", Kit::kLight, Place::Fill(86, 8, 20, 8));
    signingIn.SetActive(false);
    configuration.objectCloudLoad = signingIn;

    // Once the language is chosen.
    Loop::Post(AddRecoveryNotice);
}

}  // namespace

void RegisterStartupContent() {
    Scenes::Register("SplashScene", BuildSplashScene);
    Template::Register("Examples/CanvasExample", BuildDemoPanel);
    RegisterStartupWindows();
    RegisterServiceScreens();
}

}  // namespace vallum
