/*
 * Sends WebClient requests to an HTTP server that runs on its own thread, and checks one good
 * reply and four failures. Fetch turns the callback into a return value by running frames until
 * the answer is there. The addresses name the web.timeHost setting instead of a host, so the
 * setting must hold the bound port before the first request.
 */
#include "host/WebClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/Loop.h"
#include "engine/storage/Settings.h"

namespace vallum {
namespace {

using namespace std::chrono_literals;

WebResponse Fetch(const std::string& address) {
    std::optional<WebResponse> response;
    // The callback writes to a local of this function, so Fetch must not return before it has run.
    WebClient::Get().Request(address, [&](const WebResponse& answer) { response = answer; });
    while (!response) {
        Loop::Frame(0.01f);
        std::this_thread::sleep_for(1ms);
    }
    return *response;
}

TEST(WebClient, FetchesFromAServerWithinItsLimits) {
    setenv("no_proxy", "127.0.0.1", true);
    std::atomic<bool> finished = false;
    httplib::Server server;
    server.Get("/echo", [](const auto& request, auto& response) {
        response.set_content(request.get_param_value("q"), "text/plain");
    });
    server.Get("/huge",
               [](const auto&, auto& response) { response.set_content(std::string(5 << 20, 'x'), "text/plain"); });
    server.Get("/file", [](const auto&, auto& response) { response.set_redirect("file:///etc/hostname"); });
    // This handler blocks until finished is true. The flag has to be set and notified before the
    // server stops, or the join at the end would wait for it.
    server.Get("/silent", [&](const auto&, auto&) { finished.wait(false); });
    Settings::SetString("web.timeHost", "127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")));
    std::thread serving([&] { server.listen_after_bind(); });
    const auto address = [](const std::string& path) { return WebAddress("http", "web.timeHost", path); };

    EXPECT_EQ(Fetch(address("/echo?q=" + PercentEncode("a&b é"))).text, "a&b é");
    for (const char* path : {"/missing", "/huge", "/file"}) EXPECT_NE(Fetch(address(path)).error, "") << path;
    Settings::SetNumber("web.timeOutMilliseconds", 50);
    EXPECT_NE(Fetch(address("/silent")).error, "");

    finished = true;
    finished.notify_all();
    server.stop();
    serving.join();
}

}  // namespace
}  // namespace vallum
