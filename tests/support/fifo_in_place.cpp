#include "support/fifo_in_place.h"

#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr auto kPatience = std::chrono::seconds(10);

} // namespace

FifoInPlace::FifoInPlace(const QString& path) : path_(path) {
    QFile::remove(path);
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0) {
        throw std::runtime_error("mkfifo");
    }
    watchdog_ = std::thread([this] { watch(); });
}

FifoInPlace::~FifoInPlace() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    done_signal_.notify_one();
    watchdog_.join();
    QFile::remove(path_);
}

bool FifoInPlace::freed_a_blocked_reader() const {
    const std::lock_guard lock(mutex_);
    return freed_;
}

void FifoInPlace::watch() {
    std::unique_lock lock(mutex_);
    if (done_signal_.wait_for(lock, kPatience, [this] { return done_; })) {
        return;
    }
    // Succeeds only while a reader has it open, or waits to: that reader is then freed, and
    // reads the end of the file at once.
    const int writer =
        ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) {
        freed_ = true;
        ::close(writer);
    }
}
