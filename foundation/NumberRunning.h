#pragma once
// A number on an interface text that counts up or down to a target over a short time, one step
// per frame, for score and coin displays. NumberRunCounter is the counting itself (no scene
// needed); the NumberRunning component runs it once a frame and shows every value in its text.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace starcue {

class NumberRunCounter {
public:
    virtual ~NumberRunCounter() = default;

    // Starts a run from `from` to `to`; `frameTime` is the current frame's length in seconds.
    // The step per frame is the distance over the frames the duration spans, truncated, and at
    // least one unit towards `to` (so a short distance may take longer than the duration). A
    // duration of 0 or less, or no usable frame time, shows `to` at once and ends the run there.
    // With from equal to to, onDone runs at once and the value shows on the next frame. A new
    // run replaces a running one and its callback.
    void startRun(double from, double to, float duration, float frameTime, std::function<void()> onDone = {});

    // One frame: advances a running count and refreshes the shown text. Calls onDone when the
    // value reaches `numTo`, once per run.
    void Update();

    void setPrefix(std::string text);
    void setSuffic(std::string text);
    // Shown at once, without a run; a running count overwrites it on its next frame.
    void setText(std::string text);

    bool isRunning() const { return running; }
    const std::string& shownText() const { return shown; }

    double numFrom = 0;  // the value shown; the start value when a run begins
    double numTo = 0;
    std::string prefix;
    std::string suffix;
    float timeRun = 0;         // run time set with the object for callers to pass; not read here
    bool isDotFormat = false;  // thousands separators (FormatUtility::FormatThousands)

protected:
    // Every new shown text (a count's frame, its end, setText) passes here.
    virtual void OnShown(const std::string& /*text*/) {}

private:
    void Finish(bool notify);
    void Show();

    std::function<void()> callback;
    int step = 0;
    bool running = false;
    bool notifyAtEnd = true;
    std::string shown;
};

// The counting number component. Its text is taken from its own object when the field is
// empty; runs step with the frame time of the frame they start in.
class NumberRunning final : public engine::Component, public NumberRunCounter {
    ENGINE_COMPONENT(NumberRunning)

public:
    // As NumberRunCounter::startRun, with the current frame's length (engine::Time::deltaTime).
    void startRun(double from, double to, float duration, std::function<void()> onDone = {});

    void Start() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> text;  // target; none: the Text on this object

protected:
    void OnShown(const std::string& shownText) override;

private:
    engine::Text* Target();
};

}  // namespace starcue
