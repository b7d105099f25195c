#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

/// What the stand-ins share: late answers, faults on request, and their files under `services/` in the data folder.
namespace vallum::StandIn {

/// The setting `faults.<service>`: "fail", "hang", "slow" or empty.
std::string Fault(const std::string& service);
bool IsOffline();

/// Calls `answer` some frames from now with whether the service works, or never if it is set to hang.
void Answer(const std::string& service, std::function<void(bool works)> answer, int frames = 1);
/// The same for a service that also fails without the network.
void AnswerOnline(const std::string& service, std::function<void(bool works)> answer, int frames = 1);

std::filesystem::path Path(const std::string& name);
/// The object in that file, empty if there is no file. A damaged file is logged and gives null.
nlohmann::json TryRead(const std::string& name);
/// For a file that will be written again: a damaged one is set aside and gives an empty object.
nlohmann::json Read(const std::string& name);
/// Replaces the file in one step. A failure is logged.
bool Write(const std::string& name, const nlohmann::json& content);

/// Renames the file to `<name>.damaged`.
void SetAside(const std::string& name);

/// `Read` into a record that converts from JSON. A file of another shape counts as damaged.
template <class Record>
Record ReadAs(const std::string& name) {
    try {
        return Read(name).get<Record>();
    } catch (const nlohmann::json::exception&) {
        SetAside(name);
        return {};
    }
}

}  // namespace vallum::StandIn
