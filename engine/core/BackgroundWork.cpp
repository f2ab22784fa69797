/*
 * Feeds jobs through a mutex-guarded queue to one thread owned by a Worker, which is itself a
 * system of the running world. Enqueue adds a job and wakes the thread, Loop runs it and posts its
 * hand-back to MainThread, and Settle waits for the unfinished count to reach zero.
 */
#include "engine/core/BackgroundWork.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {
namespace {

class Worker final : public FrameSystem {
public:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };

    ~Worker() override {
        {
            std::lock_guard lock(mutex);
            quit = true;
            jobs.clear();
        }
        wake.notify_all();
        if (thread.joinable()) thread.join();
    }

    void Enqueue(Job job) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
            ++unfinished;
            // The thread starts with the first job, so a world that never loads anything has none;
            // that is why the destructor checks joinable before joining.
            if (!thread.joinable()) thread = std::thread([this] { Loop(); });
        }
        wake.notify_one();
    }

    void Settle() {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return unfinished == 0; });
    }

private:
    void Loop() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return quit || !jobs.empty(); });
                if (quit) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            try {
                // Runs with the mutex released, so Enqueue does not block behind a long job.
                job.work();
            } catch (const std::exception& e) {
                Log::Error(std::string("background work failed: ") + e.what());
            }
            // The MainThread queue is static and can outlive this worker, so the hand-back carries
            // a weak pointer and does nothing once the worker is gone.
            std::weak_ptr<bool> world = alive;
            MainThread::Post([world, done = std::move(job.done)] {
                if (!world.expired() && done) done();
            });
            {
                std::lock_guard lock(mutex);
                // Counted down only after the post, so when Settle sees 0 every hand-back is
                // already queued.
                --unfinished;
            }
            idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Job> jobs;
    int unfinished = 0;  // queued or running
    bool quit = false;
    std::thread thread;
    // Read by hand-backs on the main thread: gone once this world's worker is.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace

void BackgroundWork::Run(std::function<void()> work, std::function<void()> done) {
    Engine::System<Worker>().Enqueue({std::move(work), std::move(done)});
}

void BackgroundWork::Settle() { Engine::System<Worker>().Settle(); }

}  // namespace engine
