#pragma once
// A number that counts up or down to a target over a short time, one step per frame, for score
// and coin displays. This is the counting itself; the component on an interface text feeds it
// the frame time and shows shownText() after every Update().
#include <functional>
#include <string>

namespace starcue {

class NumberRunning {
public:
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

private:
    void Finish(bool notify);
    void Show();

    std::function<void()> callback;
    int step = 0;
    bool running = false;
    bool notifyAtEnd = true;
    std::string shown;
};

}  // namespace starcue
