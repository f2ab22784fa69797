#pragma once
// Hand-off from engine threads (audio device, advert callbacks) to the main thread: posted
// functions run at the start of the next frame, in posting order.
#include <functional>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> work);  // any thread
    static void RunPending();                       // main thread; the frame loop calls it
    static void Discard();                          // drops what is pending (the world ended)
};

}  // namespace engine
