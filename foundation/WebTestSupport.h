#pragma once
// Test fixture for the web layer: the foundation fixture plus a loopback server that answers
// with each outcome the game must survive, a record of every request that reached it, and a
// helper that runs frames until a condition holds (a generous cap stops a hang). Web calls are
// on and time out after 0.3 s.
//
//   /ok         200 {"name":"tutorial","score":1200}   /notjson  200 "<html>..."
//   /empty      200 with no body                       /missing  404 {"error":"no such song"}
//   /broken     500 {"error":"server fell over"}       /slow     answers after 3 s
//   /file       200 with `fileBody`                    /echo     200 {"name":"echo"} to GET, POST and PUT
// Dropped connections come from engine::testing::DroppingServer.
#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AsciiText.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/net/LoopbackServer.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameConfig.h"

namespace starcue::testing {

// The record the test routes answer with ({"name":"tutorial","score":1200}).
struct Score {
    std::string name;
    int score = 0;
    void Reflect(engine::Reflector& r) {
        r.Field("name", name);
        r.Field("score", score);
    }
};

struct ReceivedRequest {
    std::string method, target, body, contentType;
    std::map<std::string, std::string> headers;  // names in lower case
};

class WebTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        savedTimeOut = GameConfig::WEB_REQUEST_TIME_OUT;
        savedApiSwitch = GameConfig::IS_CALL_API_REQUEST;
        GameConfig::WEB_REQUEST_TIME_OUT = 0.3f;
        GameConfig::IS_CALL_API_REQUEST = 1;
        auto& s = server.server;
        auto json = [](int status, std::string body) {
            return [status, body](const httplib::Request&, httplib::Response& res) {
                res.status = status;
                res.set_content(body, "application/json");
            };
        };
        s.Get("/ok", json(200, R"({"name":"tutorial","score":1200})"));
        s.Get("/missing", json(404, R"({"error":"no such song"})"));
        s.Get("/broken", json(500, R"({"error":"server fell over"})"));
        s.Post("/broken", json(500, R"({"error":"server fell over"})"));
        s.Get("/notjson", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>maintenance</html>", "text/html");
        });
        s.Get("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server.SleepUnlessStopping(std::chrono::milliseconds(3000));
            res.set_content(R"({"name":"late"})", "application/json");
        });
        s.Get("/file", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(fileBody, "application/octet-stream");
        });
        auto echo = [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"name":"echo"})", "application/json");
        };
        s.Get("/echo", echo);
        s.Post("/echo", echo);
        s.Put("/echo", echo);
        s.set_logger([this](const httplib::Request& req, const httplib::Response&) {
            std::lock_guard lock(mutex);
            ReceivedRequest got{req.method, req.target, req.body, req.get_header_value("Content-Type"), {}};
            for (const auto& [name, value] : req.headers) got.headers[engine::ToLowerAscii(name)] = value;
            received.push_back(std::move(got));
        });
        server.Start();
    }

    void TearDown() override {
        GameConfig::WEB_REQUEST_TIME_OUT = savedTimeOut;
        GameConfig::IS_CALL_API_REQUEST = savedApiSwitch;
        FoundationTest::TearDown();  // closes the connections curl keeps open
        server.Stop();
    }

    // Runs frames until `done` holds; false when it never did.
    static bool RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            engine::Engine::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::vector<ReceivedRequest> Received() {
        std::lock_guard lock(mutex);
        return received;
    }

    engine::testing::LoopbackServer server;
    std::string fileBody = "bundle bytes";

private:
    std::mutex mutex;
    std::vector<ReceivedRequest> received;
    float savedTimeOut = 30;
    int savedApiSwitch = 0;
};

}  // namespace starcue::testing
