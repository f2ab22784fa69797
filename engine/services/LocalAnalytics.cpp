/*
 * Records events as JSON lines in a local file and serves remote values read from a file or
 * fetched from an address. Each event method starts an object with Event, adds its own fields and
 * hands it to Append, which opens the file on first use, so events need no Initialize. Initialize
 * loads the remote values at most once, and lookups give the caller's default until
 * ReadRemoteValues has accepted a JSON object.
 */
#include "engine/services/LocalAnalytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/json/JsonBuilder.h"
#include "engine/json/JsonNode.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/File.h"

namespace engine {
namespace {

std::string UtcNow() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t secs = system_clock::to_time_t(now);
    // Taken from the same `now` as the seconds, so both parts belong to one moment: 12345 ms since
    // the epoch gives 345.
    int millis = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    // Fills the local `tm`, where plain gmtime would use a buffer shared by the whole process.
    gmtime_r(&secs, &tm);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, millis);
    return text;
}

JsonBuilder Event(const char* category) {
    JsonBuilder e = JsonBuilder::Object();
    e.Set("time", UtcNow());
    e.Set("category", category);
    return e;
}

// These words are written to the events file, so changing one changes the format for whatever
// reads it. The empty text after the switch covers a value outside the enum.
const char* Name(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    return "";
}

const char* Name(AdAction a) {
    switch (a) {
        case AdAction::Clicked: return "clicked";
        case AdAction::Show: return "show";
        case AdAction::FailedShow: return "failedShow";
        case AdAction::RewardReceived: return "rewardReceived";
        case AdAction::Request: return "request";
        case AdAction::Loaded: return "loaded";
    }
    return "";
}

const char* Name(AdType t) {
    switch (t) {
        case AdType::Video: return "video";
        case AdType::RewardedVideo: return "rewardedVideo";
        case AdType::Playable: return "playable";
        case AdType::Interstitial: return "interstitial";
        case AdType::OfferWall: return "offerWall";
        case AdType::Banner: return "banner";
        case AdType::AppOpen: return "appOpen";
    }
    return "";
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path f, std::string address) : folder(std::move(f)), remoteAddress(std::move(address)) {}

void LocalAnalytics::Initialize() {
    // Holds after a failed load too: a later call does not try again.
    if (initialized) return;
    initialized = true;
    // The file is used only without an address; a failed fetch does not fall back to it.
    if (remoteAddress.empty()) {
        auto file = remoteConfigFile();
        if (!File::Exists(file)) {
            Log::Info("analytics: no remote values (" + file.string() + " does not exist)");
            return;
        }
        if (auto text = File::ReadText(file)) ReadRemoteValues(*text, file.string());
        return;
    }
    WebRequest request = WebRequest::Get(remoteAddress);
    request.SetTimeout(remoteTimeout);
    request.SendWebRequest();
    // `this` may be destroyed before the answer comes. The weak pointer to `alive` tells so and
    // must be checked before any member is touched. The request is captured so its result can be
    // read here.
    request.OnCompleted([this, weak = std::weak_ptr<bool>(alive), request] {
        if (!weak.lock()) return;
        if (request.result() != WebRequestResult::Success) {
            Log::Warning("analytics: remote values from " + remoteAddress + " failed: " + request.error());
            return;
        }
        ReadRemoteValues(request.text(), remoteAddress);
    });
}

bool LocalAnalytics::ReadRemoteValues(std::string_view text, std::string_view source) {
    JsonNode root = JsonNode::Parse(text, source);
    if (!root.IsObject()) {
        Log::Error("analytics: remote values in " + std::string(source) + " are not a JSON object");
        return false;
    }
    // Filled apart and moved in when complete, so rejected text leaves `remote` and `ready` as
    // they were. The transparent std::less<> allows lookup by string_view without building a
    // string.
    std::map<std::string, std::string, std::less<>> values;
    for (JsonNode member : root) {
        // ToString would keep the quotes around a string, so scalars go through AsString: "7" is
        // stored as 7. Objects, arrays and null are stored as JSON text.
        values[std::string(member.Key())] = member.IsString() || member.IsNumber() || member.IsBool() ? member.AsString() : member.ToString();
    }
    remote = std::move(values);
    ready = true;
    return true;
}

std::string LocalAnalytics::GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue) const {
    auto it = remote.find(key);
    // A key that came with an empty text gives that empty text, not the default.
    return ready && it != remote.end() ? it->second : std::string(defaultValue);
}

void LocalAnalytics::Append(const JsonBuilder& event) {
    if (openFailed) return;
    if (!out.is_open()) {
        std::error_code ec;
        // With an error code this does not throw; if the folder could not be made, the open below
        // fails and is reported there.
        std::filesystem::create_directories(folder, ec);
        // Append mode keeps the lines of earlier runs.
        out.open(eventsFile(), std::ios::app | std::ios::binary);
        if (!out) {
            openFailed = true;  // logged once; events are dropped from here on
            Log::Error("analytics: cannot open " + eventsFile().string() + "; events are not recorded");
            return;
        }
    }
    out << event.ToString() << '\n';
    // Flushed after each event, so the line does not wait in the stream's buffer and is not lost
    // with it if the game crashes.
    out.flush();
}

void LocalAnalytics::DesignEvent(std::string_view eventId) {
    JsonBuilder e = Event("design");
    e.Set("eventId", eventId);
    Append(e);
}

void LocalAnalytics::DesignEvent(std::string_view eventId, double value) {
    JsonBuilder e = Event("design");
    e.Set("eventId", eventId);
    e.Set("value", value);
    Append(e);
}

// Shared by both overloads: a null score leaves the field out, while a score of 0 is written.
// Empty second and third levels are skipped, so "week1", "", "song3" gives "week1:song3", and the
// text no longer tells which level was empty.
void LocalAnalytics::Progression(ProgressionStatus status, std::string_view p1, std::string_view p2, std::string_view p3,
                                 const int* score) {
    JsonBuilder e = Event("progression");
    e.Set("status", Name(status));
    std::string id(p1);
    for (std::string_view part : {p2, p3}) {
        if (!part.empty()) id += ":" + std::string(part);
    }
    e.Set("progression", id);
    if (score) e.Set("score", *score);
    Append(e);
}

void LocalAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view p1, std::string_view p2, std::string_view p3) {
    Progression(status, p1, p2, p3, nullptr);
}

void LocalAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view p1, std::string_view p2, std::string_view p3,
                                      int score) {
    Progression(status, p1, p2, p3, &score);
}

void LocalAnalytics::ResourceEvent(ResourceFlow flow, std::string_view currency, double amount, std::string_view itemType,
                                   std::string_view itemId) {
    JsonBuilder e = Event("resource");
    e.Set("flow", flow == ResourceFlow::Source ? "source" : "sink");
    e.Set("currency", currency);
    e.Set("amount", amount);
    e.Set("itemType", itemType);
    e.Set("itemId", itemId);
    Append(e);
}

void LocalAnalytics::AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) {
    JsonBuilder e = Event("ad");
    e.Set("action", Name(action));
    e.Set("adType", Name(type));
    e.Set("network", network);
    e.Set("placement", placement);
    Append(e);
}

}  // namespace engine
