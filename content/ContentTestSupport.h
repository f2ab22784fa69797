#pragma once
// Test fixture of the downloadable content: the foundation's fresh world, store and data folder,
// the prefab kind and the content components registered, and small stage bundles written on
// demand. Scenes "Home" and "Game" (empty) can be loaded.
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "content/ContentComponents.h"
#include "content/ContentWebClient.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/net/LoopbackServer.h"
#include "engine/storage/File.h"
#include "engine/prefab/Prefab.h"
#include "engine/routine/Routine.h"
#include "engine/storage/BundleWriter.h"
#include "engine/storage/Resources.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameConfig.h"
#include "foundation/OnlineServices.h"
#include "foundation/PlayOptions.h"
#include "foundation/ScreenServices.h"

extern "C" char** environ;

namespace starcue::testing {

// A static file server on the loopback playing the content server: it serves the files of its
// folder by path and answers a path with a fault when told to. Make it a fixture member, so it
// stops after the engine, which closes the connections curl keeps open.
class ContentServer {
public:
    enum class Fault { None, NotFound, ServerError, EmptyBody, Slow, Truncated, NotAZip };

    ContentServer() {
        http.server.Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
            Fault fault;
            {
                std::lock_guard lock(mutex);
                ++requests[request.path];
                fault = faults.count(request.path) ? faults[request.path] : Fault::None;
            }
            Answer(request.path, fault, response);
        });
        http.Start();
    }

    std::string Url(const std::string& path) const { return http.Url(path); }
    std::filesystem::path File(const std::string& path) const { return root / path.substr(1); }
    void SetFault(const std::string& path, Fault fault) {
        std::lock_guard lock(mutex);
        faults[path] = fault;
    }
    int Requests(const std::string& path) {
        std::lock_guard lock(mutex);
        return requests[path];
    }

    engine::TemporaryFolder root;

private:
    void Answer(const std::string& path, Fault fault, httplib::Response& response) {
        if (fault == Fault::NotFound) {
            response.status = 404;
            return;
        }
        if (fault == Fault::ServerError) {
            response.status = 500;
            response.set_content("server trouble", "text/plain");
            return;
        }
        if (fault == Fault::EmptyBody) {
            response.set_content("", "application/octet-stream");
            return;
        }
        if (fault == Fault::Slow) http.SleepUnlessStopping(std::chrono::milliseconds(3000));
        if (fault == Fault::NotAZip) {
            response.set_content("<html>not a bundle</html>", "text/html");
            return;
        }
        auto bytes = engine::File::ReadText(File(path));
        if (!bytes) {
            response.status = 404;
            return;
        }
        if (fault == Fault::Truncated) bytes->resize(bytes->size() / 2);
        response.set_content(*bytes, "application/octet-stream");
    }

    engine::testing::LoopbackServer http;
    std::mutex mutex;
    std::map<std::string, Fault> faults;
    std::map<std::string, int> requests;
};

// Collects the toasts shown while it is installed.
class ToastRecorder final : public IToastService {
public:
    ToastRecorder() {
        ServicePort<IToastService>::Provide([this]() -> IToastService* { return this; });
    }
    ~ToastRecorder() override { ServicePort<IToastService>::Clear(); }
    void showToast(const std::string& text, int, std::function<void()> callback) override {
        shown.push_back(text);
        if (callback) callback();
    }
    std::vector<std::string> shown;
};

// Remote configuration that has (or has not) finished loading; no remote values.
class RemoteConfigStub final : public IRemoteConfig {
public:
    RemoteConfigStub() {
        ServicePort<IRemoteConfig>::Provide([this]() -> IRemoteConfig* { return this; });
    }
    ~RemoteConfigStub() override { ServicePort<IRemoteConfig>::Clear(); }
    int GetRemoteInt(const std::string&, int defaultValue) override { return defaultValue; }
    bool IsLoaded() const override { return loaded; }
    bool loaded = true;
};

// Hosts the routines a test runs.
class TestHost final : public engine::Component {
    ENGINE_COMPONENT(TestHost)
};

class ContentTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        PlayOptions::SetCurrent(&options);
        engine::Prefab::RegisterAssetKind();
        RegisterContentComponents();
        for (const char* scene : {"Home", "Game", "home"}) engine::SceneManager::Register(scene, [] {});
    }
    void TearDown() override {
        PlayOptions::SetCurrent(nullptr);
        ContentWebClient::timeoutSeconds = 30;
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        FoundationTest::TearDown();
    }

    static std::filesystem::path Data() { return engine::DataFolder::Path(); }

    // A prefab file whose root entity has this name and no components.
    static std::string EntityPrefab(const std::string& name) {
        return R"({"root": {"name": ")" + name + R"("}})";
    }
    // A bundle of entities named after the given template names (entry "<name>.json").
    static std::filesystem::path WriteStageBundle(const std::filesystem::path& file, const std::vector<std::string>& templates) {
        std::vector<engine::BundleEntry> entries;
        for (const auto& name : templates) entries.push_back({name + ".json", EntityPrefab(name)});
        engine::BundleWriter::Write(file, entries);
        return file;
    }

    // Runs frames (each with a little real time for the loopback server) until `done` holds;
    // false after a few seconds.
    static bool RunUntil(const std::function<bool()>& done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            engine::Engine::RunFrames(1);  // a 60th of a second of game time
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Runs the routine on a host of its own until it has ended; false when it did not end.
    static bool RunToEnd(engine::Routine routine) {
        bool done = false;
        auto* host = engine::GameObject::Create("test host")->AddComponent<TestHost>();
        auto wrapper = [](engine::Routine inner, bool& finished) -> engine::Routine {
            co_await std::move(inner);
            finished = true;
        };
        host->StartCoroutine(wrapper(std::move(routine), done));
        return RunUntil([&] { return done; });
    }

    void SetDifficulty(GameDifficulty difficulty) { options.gameDifficultMode = difficulty; }

    static void LoadScene(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        engine::Engine::RunFrame();
    }

    PlayOptions options;
};

// The content fixture with the generator's demo content folder served on one loopback server
// for the whole suite (the generator encodes audio), its catalogues naming the server's
// addresses; the advert catalogue's address points there and web calls are on.
class DemoContentTest : public ContentTest {
protected:
    static void SetUpTestSuite() {
        shared = std::make_unique<ContentServer>();
        std::vector<std::string> args = {generator, "--server", shared->root.path().string(), shared->Url("")};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
        generated = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    static void TearDownTestSuite() { shared.reset(); }

    void SetUp() override {
        ContentTest::SetUp();
        ASSERT_TRUE(generated) << "the generator failed";
        GameConfig::IS_CALL_API_REQUEST = 1;
        savedAdsUrl = GameConfig::SONG_DATA_ADS_URL;
        GameConfig::SONG_DATA_ADS_URL = server.Url("/catalogues/SongDataAds.bundle");
    }
    void TearDown() override {
        GameConfig::IS_CALL_API_REQUEST = 0;
        GameConfig::SONG_DATA_ADS_URL = savedAdsUrl;
        ContentTest::TearDown();
    }

    // The suite's generator: the test binary names it.
    static inline std::string generator =
#ifdef STARCUE_CONTENT_GENERATOR
        STARCUE_CONTENT_GENERATOR;
#else
        "";
#endif
    static inline std::unique_ptr<ContentServer> shared;
    static inline bool generated = false;
    ContentServer& server = *shared;
    std::string savedAdsUrl;
};

}  // namespace starcue::testing
