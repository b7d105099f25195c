/*
 * Builds the cloud save windows: the menu with its two choices, the prompts and results, and the
 * two waiting bars. Prompts and results share BuildNotice and differ by their row in kNotices,
 * which also supplies the path they are registered under. The menu and the notices each add their
 * own UIWindowCloud to the root and send their buttons to it, while the bars have neither that
 * component nor a button.
 */
#include "content/kit/Kit.h"
#include "content/menus/ShellWindows.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "menus/UIWindowCloud.h"

namespace vallum {
namespace {

using Cloud = UIWindowCloud;
using Kit::Hue;

constexpr int kOrder = Kit::Order::kOverPause;

void BuildMenu(Object& root) {
    auto& cloud = root.Add<Cloud>();
    cloud.isMainMenu = true;
    // Set before the window is built, since onClose below is taken from it; the close button and
    // onBack thus lead to the same function.
    cloud.onBack = {&cloud, &Cloud::ButtonPressCloseMainMenu};
    const auto window = Kit::Window(root, {.title = "CLOUD/title",
                                           .size{720, 440},
                                           .order = kOrder,
                                           .onClose = cloud.onBack,
                                           .closeName = "ButtonPressCloseMainMenu"});
    Kit::Caption(window.body, "CLOUD/menu", Kit::kBody, Place::Top(0, 70, 10));

    Object& row = Kit::Row(window.body, "choices", Place::Bottom(4, 264), 20);
    // The deed names the panel and completes two keys: "save" gives "icons/cloud_save" and
    // "CLOUD/save". The button is returned so that the menu can keep the one for saving.
    const auto choice = [&](const char* name, const std::string& deed, Hue hue, void (Cloud::*press)()) -> Button& {
        Image& panel = Kit::Panel(row, deed, Kit::Surface::Light, Place::Sized(300, 264));
        Kit::Picture(panel, "picture", "icons/cloud_" + deed, Place::Top(14, 150));
        return Kit::TextButton(panel, name, hue, "CLOUD/" + deed, Place::Bottom(18, 70, 24), {&cloud, press});
    };
    cloud.buttonSaveCloud = choice("buttonSaveCloud", "save", Hue::Green, &Cloud::ButtonPressSaveCloud);
    choice("ButtonPressLoadCloud", "load", Hue::Blue, &Cloud::ButtonPressLoadCloud);
}

/// A prompt, or without `confirm` a result.
struct Notice {
    // Registration puts "Windows/" before the path; BuildNotice puts "CLOUD/" before the title and
    // the message, and "icons/" before the picture.
    const char* path;
    const char* title;
    const char* message;
    const char* picture;
    const char* confirmName = nullptr;
    // Null makes the notice a result with a single OK button, and confirmName and confirmHue then
    // go unread.
    void (Cloud::*confirm)() = nullptr;
    Hue confirmHue = Hue::Green;
};

constexpr Notice kNotices[] = {
    {"CloudSave/CanvasCloudSave_PromptLoad", "load", "load_question", "cloud_load", "ConfirmCloudLoad",
     &Cloud::ConfirmCloudLoad},
    {"CloudSave/CanvasCloudSave_PromptSave", "save", "save_question", "cloud_save", "ConfirmCloudSave",
     &Cloud::ConfirmCloudSave},
    {"AutoSave/CanvasCloudReset1", "reset", "reset_question", "cloud_reset", "ButtonPressConfirmReset",
     &Cloud::ButtonPressConfirmReset, Hue::Red},
    {"AutoSave/CanvasCloudReset2", "reset", "reset_last_question", "warning", "ConfirmReset", &Cloud::ConfirmReset,
     Hue::Red},
    {"CloudSave/CanvasCloudSave_ResultError", "title", "failed", "cloud_error"},
    {"CloudSave/CanvasCloudSave_ResultErrorExist", "title", "nothing_saved", "cloud_error"},
    {"CloudSave/CanvasCloudSave_ResultLoadOK", "title", "loaded", "cloud_load"},
    {"CloudSave/CanvasCloudSave_ResultSaveOK", "title", "saved", "cloud_save"},
    {"CloudSave/CanvasCloudSave_ResultReset", "reset", "was_reset", "cloud_reset"},
    {"CloudSave/CanvasCloudSave_ResultResetError", "reset", "reset_cloud_failed", "cloud_error"},
};

void BuildNotice(Object& root, const Notice& notice) {
    auto& cloud = root.Add<Cloud>();
    cloud.onBack = {&cloud, &Cloud::ButtonPressClose};
    List<Kit::Choice> choices{{"ButtonPressClose", notice.confirm ? Hue::Blue : Hue::Green,
                               notice.confirm ? "NORMAL/no" : "NORMAL/ok", cloud.onBack}};
    if (notice.confirm) {
        // The last question has its answers the other way round, so that a double tap wipes nothing.
        const auto place = notice.confirm == &Cloud::ConfirmReset ? choices.end() : choices.begin();
        // The list already holds the closing answer, so a save prompt ends up as yes, no and the
        // prompt for ConfirmReset as no, yes.
        choices.insert(place, {notice.confirmName, notice.confirmHue, "NORMAL/yes", {&cloud, notice.confirm}});
    }
    const std::string texts = "CLOUD/";
    Kit::Dialog(
        root, {texts + notice.title, texts + notice.message, std::string("icons/") + notice.picture, choices, kOrder});
}

void BuildBar(Object& root, const char* key) {
    root.Add<Canvas>(kOrder);
    Kit::Shade(root);
    Image& panel = Kit::Panel(root, "panel", Kit::Surface::Dark, Place::Sized(460, 140));
    Kit::Caption(panel, key, Kit::kLight.Sized(30), Place::Top(20, 46, 20));
    Image& fill = Kit::Bar(panel, "progress", Hue::Blue, Place::Bottom(26, 32, 36)).fill;
    // The fill sweeps from 0 to 1 again and again, driven by the tween alone, so it shows that
    // something is going on and not how much of it is done.
    Tweens::Value(root, 0, 1, 1.2f, {&fill, [&fill](float amount) { fill.fillAmount = amount; }}).Repeat().Unscaled();
}

}  // namespace

void RegisterCloudWindows() {
    Template::Register("Windows/CloudSave/CanvasCloudSave", BuildMenu);
    Template::Register("Windows/CloudSave/CanvasCloudSave_BarLoading",
                       [](Object& root) { BuildBar(root, "CLOUD/loading"); });
    Template::Register("Windows/CloudSave/CanvasCloudSave_BarSaving",
                       [](Object& root) { BuildBar(root, "CLOUD/saving"); });
    // Each lambda keeps a reference to its row and uses it whenever the template is built later.
    // That works because kNotices has static storage; rows of a local table would be gone by then.
    for (const Notice& notice : kNotices) {
        Template::Register(std::string("Windows/") + notice.path,
                           [&notice](Object& root) { BuildNotice(root, notice); });
    }
}

}  // namespace vallum
