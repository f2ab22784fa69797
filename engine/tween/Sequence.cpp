/*
 * Places tweens and callbacks on one time line and plays them as a single tween. The Sequence
 * methods choose a time and hand over to SequenceCore, which accepts entries only until it has
 * started. Capture then sorts the entries, and each RenderPass turns loop progress into a content
 * time for MoveContent, which drives the children by the change from contentTime. Children are
 * marked nested and take their time from here.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace detail {

// The null test must come first, since the later ones read through the pointer. Only the first
// problem found is logged.
bool SequenceCore::CanPlace(const std::shared_ptr<TweenCore>& tween) const {
    const char* problem = nullptr;
    if (!tween) problem = "it is none";
    else if (started) problem = "the sequence has already started";
    else if (tween.get() == this) problem = "a sequence cannot hold itself";
    else if (tween->nested) problem = "it is already in a sequence";
    else if (tween->killed) problem = "it was killed";
    else if (tween->started) problem = "it has already started";
    if (problem) {
        Log::Error(std::string("cannot put a tween in a sequence: ") + problem);
        return false;
    }
    return true;
}

bool SequenceCore::Place(double at, std::shared_ptr<TweenCore> tween) {
    if (!CanPlace(tween)) return false;
    // Must precede Span below, because an endless tween has no finite length to grow the sequence
    // by.
    if (tween->Endless()) {
        Log::Warning("an endless tween plays its loop once inside a sequence");
        tween->loops = 1;
    }
    tween->nested = true;
    tween->playing = true;
    // Read before the pointer is moved into the entry.
    double span = tween->Span();
    // A negative time is raised to 0, for callbacks as well.
    entries.push_back({std::max(at, 0.0), std::move(tween), {}});
    lastPlaced = entries.back().at;
    Grow(lastPlaced + span);
    return true;
}

bool SequenceCore::CanGrow() const {
    if (started) Log::Error("cannot add to a sequence that has already started");
    return !started;
}

void SequenceCore::PlaceCallback(double at, std::function<void()> callback) {
    if (!CanGrow()) return;
    entries.push_back({std::max(at, 0.0), nullptr, std::move(callback)});
    lastPlaced = entries.back().at;
    Grow(lastPlaced);
}

// Moves lastPlaced along with the entries, so a later Join still lines up with the same entry.
void SequenceCore::ShiftAll(double by) {
    for (auto& e : entries) e.at += by;
    lastPlaced += by;
    duration += by;
}

void SequenceCore::Grow(double end) { duration = std::max(duration, end); }

bool SequenceCore::Capture() {
    if (!TargetAlive()) return false;
    // The stable sort keeps entries with equal times in the order they were added, which is also
    // the order they are driven in.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.at < b.at; });
    contentTime = 0;
    return true;
}

void SequenceCore::RenderPass(int k, double, double to, bool beginning, bool silent) {
    // An empty sequence has no length to scale by, so it stays at 0. The clamp also keeps an
    // overshooting ease from moving the content outside the time line.
    double content = duration <= 0 ? 0.0 : std::clamp(Progress(k, to) * duration, 0.0, duration);
    MoveContent(content, beginning, silent);
}

void SequenceCore::BeginRestartPass() { MoveContent(0, false, true); }

// Forward, children move in time order and callbacks run as the play head passes them; back,
// children are put in place in reverse order so the earliest one's start value wins.
void SequenceCore::MoveContent(double to, bool beginning, bool silent) {
    const double from = contentTime;
    contentTime = to;
    // The equal case with beginning set lets callbacks at the very start run, even in a sequence
    // of zero length.
    if (to > from || (to == from && beginning)) {
        for (size_t i = 0; i < entries.size(); ++i) {
            // Checked on each turn because a callback or a child's setter may kill the sequence
            // halfway through.
            if (killed || targetLost) return;
            Entry& e = entries[i];
            if (!e.tween) {
                // The interval is open at from and closed at to, so a callback at 1.5 runs on the
                // step from 1.4375 to 1.5 and not again on the next.
                bool passed = (e.at > from || (beginning && e.at == from)) && e.at <= to;
                if (passed && !silent) Call(e.callback);
                continue;
            }
            double local = to - e.at;
            if (local < 0) continue;
            // A child whose end was passed in this step is still driven to exactly its end.
            local = std::min(local, e.tween->Span());
            if (silent) e.tween->Seek(local);
            else e.tween->Forward(local, true);
            if (e.tween->targetLost) targetLost = true;
        }
    } else if (to < from) {
        for (size_t i = entries.size(); i-- > 0;) {
            Entry& e = entries[i];
            if (!e.tween) continue;
            double local = std::clamp(to - e.at, 0.0, e.tween->Span());
            // Children the play head has not reached are left alone, so their targets are not
            // written.
            if (e.tween->elapsed > local || e.tween->completed) e.tween->Seek(local);
            if (e.tween->targetLost) targetLost = true;
        }
    }
}

void SequenceCore::OnKilled() {
    for (auto& e : entries) {
        if (e.tween) e.tween->killed = true;
    }
}

}  // namespace detail

Sequence Sequence::Create() {
    Tween made = Adopt(std::make_shared<detail::SequenceCore>());
    return Sequence(made.core);
}

detail::SequenceCore* Sequence::sequence() const {
    return core && !core->killed ? static_cast<detail::SequenceCore*>(core.get()) : nullptr;
}

Sequence& Sequence::Append(Tween tween) {
    if (auto* s = sequence()) s->Place(s->duration, tween.core);
    return *this;
}

Sequence& Sequence::Prepend(Tween tween) {
    auto* s = sequence();
    // Checked before shifting; a refusal after ShiftAll would leave a gap at the front.
    if (!s || !s->CanPlace(tween.core)) return *this;
    // Place cuts an endless tween to one loop only later, so its single-loop length is worked out
    // here. Prepending 1 s to a 2 s sequence shifts it to 1..3 and fills 0..1. Place leaves
    // lastPlaced at 0, so a following Join runs beside the prepended tween.
    s->ShiftAll(tween.core->Endless() ? tween.core->delay + tween.core->duration : tween.core->Span());
    s->Place(0, tween.core);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (auto* s = sequence()) s->Place(s->lastPlaced, tween.core);
    return *this;
}

Sequence& Sequence::Insert(float atTime, Tween tween) {
    if (auto* s = sequence()) s->Place(atTime, tween.core);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto* s = sequence();
    // Only the end moves. lastPlaced stays, so a Join after an interval still starts with the
    // entry before the pause. Zero and negative lengths are ignored.
    if (s && s->CanGrow() && seconds > 0.f) s->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    auto* s = sequence();
    if (s && s->CanGrow() && seconds > 0.f) s->ShiftAll(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = sequence()) s->PlaceCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto* s = sequence()) s->PlaceCallback(atTime, std::move(callback));
    return *this;
}

}  // namespace engine
