/*
 * Serves remote settings from a local file in layers. `Fetch` fills `fetched_`, `Activate` copies
 * it to `active_`, and `Text` looks in `active_` before the defaults, so fetched values stay
 * invisible until they are activated.
 */
#include "host/RemoteConfig.h"
#include "host/local/StandIn.h"

namespace vallum {
namespace {

/// Reads `remote-config.json` at every fetch. A value that is not a string stands for its JSON text, so that a balance
/// can be written there as a plain object.
class LocalRemoteConfig final : public RemoteConfig {
public:
    void SetDefaults(Values defaults) override { defaults_ = std::move(defaults); }

    void Fetch(double, Callback<bool> done) override {
        StandIn::AnswerOnline("remoteConfig", [this, done](bool works) {
            const nlohmann::json file = works ? StandIn::TryRead("remote-config.json") : nullptr;
            // A missing file reads as an empty object, so it clears the earlier values and counts
            // as a success. A failed fetch gives null, which keeps them and leaves the loop below
            // nothing to run over.
            if (file.is_object()) fetched_.clear();
            for (const auto& [key, value] : file.items()) {
                fetched_[key] = value.is_string() ? value.get<std::string>() : value.dump();
            }
            done(file.is_object());
        });
    }

    void Activate(Callback<> done) override {
        StandIn::Answer("remoteConfig", [this, done](bool) {
            // Whether the service works does not matter here: without a successful fetch the
            // earlier values are activated again.
            active_ = fetched_;
            done();
        });
    }

    std::string Text(const std::string& key) const override {
        for (const Values* values : {&active_, &defaults_}) {
            if (const auto found = values->find(key); found != values->end()) return found->second;
        }
        return {};
    }

    bool Flag(const std::string& key) const override { return Text(key) == "true" || Text(key) == "1"; }

    List<std::string> KeysWithPrefix(const std::string& prefix) const override {
        List<std::string> keys;
        // Keys that exist just in the defaults are not listed.
        for (const auto& [key, value] : active_) {
            if (key.starts_with(prefix)) keys.push_back(key);
        }
        return keys;
    }

private:
    Values defaults_, fetched_, active_;
};

}  // namespace

std::unique_ptr<RemoteConfig> RemoteConfig::MakeStandIn() {
    return std::make_unique<LocalRemoteConfig>();
}

}  // namespace vallum
