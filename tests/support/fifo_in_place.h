#pragma once

#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

// A FIFO where a test expects a file, which nobody writes to: opening it for reading blocks.
// Should the code under test block on it all the same, a watchdog opens the other end after a
// few seconds, so that the test fails instead of hanging the suite.
class FifoInPlace {
public:
    explicit FifoInPlace(const QString& path); // removes a file already there
    ~FifoInPlace();
    FifoInPlace(const FifoInPlace&) = delete;
    FifoInPlace& operator=(const FifoInPlace&) = delete;

    // Whether the watchdog had to free a reader blocked in open().
    bool freed_a_blocked_reader() const;

private:
    void watch();

    QString path_;
    mutable std::mutex mutex_;
    std::condition_variable done_signal_;
    bool done_ = false;
    bool freed_ = false;
    std::thread watchdog_;
};
