/*
 * Runs jobs on a pool of threads or on the thread that needs one sooner: whichever comes first
 * does the work, and others wait for it.
 */
#include "platform/sdl/worker.h"

namespace platform {

void Job::attempt() {
    std::call_once(once_, [this] {
        try {
            work();
        } catch (...) {
            // An exception leaving `call_once` would keep the flag unset, and the next caller
            // would run the work again.
            failure_ = std::current_exception();
        }
        // Set after `failure_`, so that `succeeded` never reads it half written.
        done_ = true;
    });
}

void Job::finish() {
    attempt();
    if (failure_) std::rethrow_exception(failure_);
}

Workers::Workers(int count) {
    while (count-- > 0) {
        threads_.emplace_back([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                if (const std::shared_ptr<Job> job = next(stop)) job->attempt();
            }
        });
    }
}

void Workers::add(std::weak_ptr<Job> job, Urgency urgency) {
    const std::scoped_lock lock(mutex_);
    queue_.insert(urgency == First ? queue_.begin() : queue_.end(), std::move(job));
    added_.notify_one();
}

std::shared_ptr<Job> Workers::next(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    if (!added_.wait(lock, stop, [this] { return !queue_.empty(); })) return nullptr;
    // Null if nobody holds the job any more; the worker then asks again.
    std::shared_ptr<Job> job = queue_.front().lock();
    queue_.pop_front();
    return job;
}

}  // namespace platform
