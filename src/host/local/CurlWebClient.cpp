/*
 * Answers web requests, either from a fixed table for bare paths or over the network with libcurl.
 * Each network request is a Transfer with its own curl session, which Advance moves on and posts
 * again to the loop until curl reports the end. The callback then gets either the text or curl's
 * error message.
 */
#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/Loop.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "host/WebClient.h"
#include "host/local/StandIn.h"

namespace vallum {
namespace {

constexpr long kMostRedirects = 5;
// 4 MiB.
constexpr std::size_t kLargestAnswer = 4 << 20;

/// What the game's own servers would say.
WebResponse AnswerLocally(const std::string& address) {
    const std::string now = fmt::format("{:.3f}", Time::DeviceUnixSeconds());
    const std::map<std::string, std::string> answers{
        {"/GetRomeTimestamp", R"({"timestamp":)" + now + "}"},
        {"/v2.1/get-time-zone", R"({"status":"OK","timestamp":)" + now + R"(,"zoneName":"Africa/Abidjan"})"},
        {"/json", R"({"countryCode":"IT"})"},
        {"/rate", R"({"offerwall":[{"ID":"1","ICON":"7","DESCRIPTION":"3"}]})"},
        {"/web_services/RequestInfo.aspx", R"({"json_version":1})"},
        {"/data/DataRetrieve/first", R"({"dataId":1})"},
    };
    // The query is cut off before the lookup, so "/json?a=1" finds "/json". Without a question
    // mark the whole address is the key.
    const auto answer = answers.find(address.substr(0, address.find('?')));
    return answer == answers.end() ? WebResponse{"404 Not Found"} : WebResponse{"", answer->second};
}

/// One request on the network. It is moved on once a frame, so it needs no thread of ours.
class Transfer {
public:
    Transfer(const std::string& address, WebClient::Answer done) : done_(std::move(done)) {
        CURL* request = request_.get();
        curl_easy_setopt(request, CURLOPT_URL, address.c_str());
        curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
        // A request that began on https may not be redirected down to plain http.
        curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
        // Makes a status of 400 or above end as an error, so that an error page is not delivered
        // as text.
        curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
        // At least 1, because curl takes 0 to mean no time limit.
        curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, std::max<long>(1, Settings::GetInt("web.timeOutMilliseconds")));
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &Receive);
        // Curl keeps this pointer, so a Transfer must stay at one address; it is held by
        // shared_ptr and never moved.
        curl_easy_setopt(request, CURLOPT_WRITEDATA, &text_);
        curl_multi_add_handle(session_.get(), request);
    }
    // Runs before the members are destroyed, so the request leaves the session before either is
    // cleaned up.
    ~Transfer() { curl_multi_remove_handle(session_.get(), request_.get()); }

    // Takes the shared pointer because the posted function is what keeps the transfer alive
    // between two steps.
    static void Advance(const std::shared_ptr<Transfer>& transfer) {
        int count = 0;
        curl_multi_perform(transfer->session_.get(), &count);
        // The session holds a single request, so the first message can only be about this one.
        const CURLMsg* end = curl_multi_info_read(transfer->session_.get(), &count);
        if (!end) return Loop::Post([transfer] { Advance(transfer); });
        const CURLcode result = end->data.result;
        transfer->done_(result == CURLE_OK ? WebResponse{"", transfer->text_}
                                           : WebResponse{curl_easy_strerror(result)});
    }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& text = *static_cast<std::string*>(target);
        // Returning fewer bytes than were offered makes curl abort the transfer with a write
        // error.
        if (text.size() + count > kLargestAnswer) return 0;
        text.append(bytes, count);
        return count;
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> session_{curl_multi_init(), curl_multi_cleanup};
    WebClient::Answer done_;
    std::string text_;
};

class CurlWebClient final : public WebClient {
public:
    void Request(const std::string& address, Answer done) override {
        StandIn::AnswerOnline("web", [address, done](bool works) {
            // Comes before the check for a bare path, so answers from the table fail too when the
            // connection is down.
            if (!works) return done({"Cannot connect to destination host"});
            if (address.starts_with('/')) return done(AnswerLocally(address));
            Transfer::Advance(std::make_shared<Transfer>(address, done));
        });
    }
};

}  // namespace

std::unique_ptr<WebClient> WebClient::MakeStandIn() {
    return std::make_unique<CurlWebClient>();
}

}  // namespace vallum
