/*
 * Plays the phone's part on a desktop, drawing on settings, the environment and the faults that
 * StandIn simulates. Ways out of the game end in a log line and a note on screen; only a web
 * address can reach the real browser.
 */
#include <SDL_misc.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "host/Device.h"
#include "host/ServiceScreens.h"
#include "host/local/StandIn.h"

namespace vallum {
namespace {

/// A desktop that passes for a current Android phone with Play services.
class DesktopDevice final : public Device {
public:
    RuntimePlatform Platform() const override { return RuntimePlatform::Android; }
    int SdkLevel() const override { return Settings::GetInt("device.sdkLevel"); }
    std::string Language() const override {
        const char* locale = std::getenv("LANG");
        // Two letters are kept, so "de_DE.UTF-8" gives "de". A missing LANG is replaced by the
        // empty text, since a string may not be built from null.
        return Settings::GetString("device.language", locale ? locale : "").substr(0, 2);
    }
    std::string UniqueIdentifier() override {
        // Derived from the data folder's path, so the same folder yields the same 16 hex digits
        // and another folder gives another player.
        return fmt::format("{:016x}", std::hash<std::string>()(Application::DataFolder().string()));
    }
    // Lists the game alone, so a lookup of any other package fails.
    List<std::string> InstalledPackages() const override { return {Application::Identifier()}; }
    bool HasPlayServices() const override { return StandIn::Fault("playServices").empty(); }
    bool IsInternetReachable() const override { return !StandIn::IsOffline(); }

    /// Only web addresses go to the browser, and none from a run on the virtual clock.
    void OpenAddress(const std::string& address) override {
        Log::Info("Opening {}", address);
        if (!address.starts_with("https://") && !address.starts_with("http://")) {
            return ServiceScreens::showNote(
                address.starts_with("market:") ? "SERVICES/no_store_page" : "SERVICES/no_address", "");
        }
        // On the virtual clock the right side is never evaluated: no browser starts, yet the
        // address counts as opened.
        const bool opened = Time::IsVirtual() || SDL_OpenURL(address.c_str()) == 0;
        ServiceScreens::showNote(opened ? "SERVICES/opening" : "SERVICES/no_browser", address);
    }

    // The title goes unused, and the text goes no further than the log and the note.
    void ShareText(const std::string& subject, const std::string&, const std::string& text) override {
        Log::Info("Sharing \"{}\": {}", subject, text);
        ServiceScreens::showNote("SERVICES/shared", text);
    }
};

}  // namespace

std::unique_ptr<Device> Device::MakeStandIn() {
    return std::make_unique<DesktopDevice>();
}

}  // namespace vallum
