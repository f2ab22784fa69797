#pragma once
// What a web request routine yields, step by step: progress while it runs, then exactly one
// response or error. Consumers step the routine and test each value's kind, ignoring kinds they
// do not handle:
//
//     while (request.MoveNext()) {
//         if (auto* response = request.Current().As<HttpResponseResult>()) Use(response->Text());
//         else if (auto* error = request.Current().As<RequestErrorResult>()) Fail(error->Message);
//         co_yield request.TakeCurrent();
//     }
//
// The records are immutable values; copies share the body.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace starcue {

class RequestResult {
public:
    virtual ~RequestResult() = default;
};

class HttpResponseResult final : public RequestResult {
public:
    HttpResponseResult(std::string body, long statusCode, bool fromCache)
        : StatusCode(statusCode), FromCache(fromCache), body(std::make_shared<const std::string>(std::move(body))) {}

    const std::string& Text() const { return *body; }
    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body->data()), body->size()};
    }

    // The HTTP status (0 for an answer from a file). Writes answered with an error status arrive
    // as responses: whoever reads one must test this.
    long StatusCode;
    bool FromCache;  // answered from a file already on disk, not from the network

private:
    std::shared_ptr<const std::string> body;
};

class RequestErrorResult final : public RequestResult {
public:
    explicit RequestErrorResult(std::string message) : Message(std::move(message)) {}
    std::string Message;  // a fixed text naming the failure
};

class RequestProgressResult final : public RequestResult {
public:
    explicit RequestProgressResult(float progress) : Progress(progress) {}
    float Progress;  // 0 to 1
};

}  // namespace starcue
