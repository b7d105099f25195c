/*
 * Provides the delayed answers, the simulated faults and the file access that the local services
 * share. An answer goes through `Loop::Post` at least once, so it does not arrive within the call
 * that asked for it. A file read here must hold a JSON object; other content counts as damaged.
 */
#include "host/local/StandIn.h"

#include <fstream>

#include "engine/Loop.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Settings.h"
#include "engine/text/OutsideJson.h"

namespace vallum::StandIn {
namespace {

const std::filesystem::path kFolder = "services";

constexpr int kSlowFrames = 90;

void After(int frames, std::function<void()> task) {
    // Each frame costs one post: for 3 frames, two posts count down and the third runs the task.
    if (frames <= 1) return Loop::Post(std::move(task));
    Loop::Post([frames, task = std::move(task)] { After(frames - 1, task); });
}

}  // namespace

std::string Fault(const std::string& service) {
    return Settings::GetString("faults." + service);
}

bool IsOffline() {
    return Settings::GetBool("faults.offline");
}

void Answer(const std::string& service, std::function<void(bool)> answer, int frames) {
    const std::string fault = Fault(service);
    // A hanging service drops the answer. The fault is read now, not when the answer is due, and
    // any text besides "slow" means failure.
    if (fault == "hang") return;
    const bool isSlow = fault == "slow";
    After(isSlow ? kSlowFrames : frames,
          [answer = std::move(answer), works = fault.empty() || isSlow] { answer(works); });
}

void AnswerOnline(const std::string& service, std::function<void(bool)> answer, int frames) {
    // The network is looked at when the answer is due, so going offline during the wait makes it
    // fail.
    Answer(
        service, [answer = std::move(answer)](bool works) { answer(works && !IsOffline()); }, frames);
}

std::filesystem::path Path(const std::string& name) {
    return Application::DataFolder() / kFolder / name;
}

nlohmann::json TryRead(const std::string& name) {
    std::ifstream file(Path(name));
    if (!file) return nlohmann::json::object();
    auto content = ParseOutsideJson<nlohmann::json>(std::string(std::istreambuf_iterator(file), {}));
    if (content.is_object()) return content;
    Log::Warning("{} does not hold a JSON object", Path(name).string());
    return nullptr;
}

nlohmann::json Read(const std::string& name) {
    if (nlohmann::json content = TryRead(name); !content.is_null()) return content;
    // Moves the damaged file away, so that the next `Write` does not replace its content.
    SetAside(name);
    return nlohmann::json::object();
}

void SetAside(const std::string& name) {
    std::error_code error;
    std::filesystem::rename(Path(name), Path(name + ".damaged"), error);
    Log::Warning("{} is damaged and {} set aside", Path(name).string(), error ? "could not be" : "was");
}

bool Write(const std::string& name, const nlohmann::json& content) {
    // Invalid UTF-8 is replaced, since `dump` would otherwise throw.
    return DataFiles::Write(kFolder / name,
                            content.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

}  // namespace vallum::StandIn
