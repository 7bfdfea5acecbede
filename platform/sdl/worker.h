#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Work that is done once, by whichever thread gets to it first.
class Job {
public:
    virtual ~Job() = default;
    /// Does the work, or waits for the thread that is doing it. Throws whatever the work threw.
    void finish();
    /// As `finish`, but keeps a failure for later.
    void attempt();
    bool done() const { return done_; }
    bool succeeded() const { return done_ && !failure_; }

private:
    virtual void work() = 0;

    std::once_flag once_;
    std::atomic<bool> done_ = false;
    std::exception_ptr failure_;
};

/// Threads that do jobs ahead of their being needed. A job that nobody holds any more is skipped.
class Workers {
public:
    explicit Workers(int count);
    enum Urgency { Later, First };
    void add(std::weak_ptr<Job> job, Urgency urgency = Later);

private:
    std::shared_ptr<Job> next(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::deque<std::weak_ptr<Job>> queue_;
    std::vector<std::jthread> threads_;
};

}  // namespace platform
