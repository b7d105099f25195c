/*
 * Asks the server for its first record at the start and stores a flag once a valid one arrives,
 * which ends the asking.
 */
#include "services/DataService.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Prefs.h"
#include "host/WebClient.h"

namespace vallum {
namespace {

constexpr auto kCheckedKey = "BackendlessCheck";

void ReadFirstRecord(const WebResponse& response) {
    // Parsing without exceptions: malformed text gives a discarded value, in which find meets no
    // "dataId".
    const auto record = nlohmann::json::parse(response.text, nullptr, false);
    const auto dataId = record.find("dataId");
    // An id of 0 or one sent as a string leaves the flag unset, so the next start asks again.
    if (dataId == record.end() || !dataId->is_number() || *dataId <= 0) return;
    Prefs::SetInt(kCheckedKey, 1);
    Prefs::Flush();
}

}  // namespace

void DataService::OnStart() {
    if (Prefs::GetInt(kCheckedKey) == 0) CheckServer();
}

void DataService::CheckServer() {
    WebClient::Get().Request(WebAddress("https", "web.dataServiceHost", "/data/DataRetrieve/first"),
                             {this, ReadFirstRecord});
}

}  // namespace vallum
