#pragma once
// The store's in-app review prompt. Like the real one it tells nothing about what the player
// did: `done` only says the flow is over.
#include <functional>

namespace engine {

class ReviewPromptService {
public:
    virtual ~ReviewPromptService() = default;
    virtual void RequestReview(std::function<void()> done = {}) = 0;  // done runs on the main thread
};

// Desktop and tests: logs and counts the requests; `done` arrives at the next frame.
class LocalReviewPrompt final : public ReviewPromptService {
public:
    void RequestReview(std::function<void()> done = {}) override;
    int requestCount() const { return requests; }

private:
    int requests = 0;
};

}  // namespace engine
