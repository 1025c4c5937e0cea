/*
 * Answers reads from a map in memory and sends writes to the file on a second thread. Write
 * changes the map at once, then either adds to the open transaction or passes a batch to Hand,
 * which queues it and wakes RunWriter. The queue, the flags and the log lines are shared under
 * mutex_; the map and the transaction state have no lock and belong to the calling thread. Close
 * ends the writer for good, after which writes change only the map.
 */
#include "engine/QueuedStore.h"

#include <utility>

#include "engine/Log.h"

namespace bonbon::engine {

QueuedStore::QueuedStore(std::unique_ptr<SqliteStore> file)
    : file_(std::move(file)), values_(file_->ReadAll()) {
    // Started last: the thread uses the mutex, the queue and file_, and ReadAll must have finished
    // with the file before the writer takes it over.
    writer_ = std::thread([this] { RunWriter(); });
}

QueuedStore::~QueuedStore() {
    Close(kCloseWait);
}

void QueuedStore::Transaction(const std::function<void()>& writes) {
    // A nested call joins the outer one, so its writes wait for the outermost transaction's
    // commit.
    if (depth_ > 0) {
        ++depth_;
        writes();
        --depth_;
        return;
    }
    depth_ = 1;
    struct Undo {
        QueuedStore& store;
        bool done = false;
        ~Undo() {
            // Reached without `done` only when `writes` threw: its values go back as they were.
            if (!done) {
                for (auto& [key, value] : store.before_) {
                    if (value) {
                        store.values_.insert_or_assign(key, std::move(*value));
                    } else {
                        store.values_.erase(key);
                    }
                }
                store.open_.clear();
            }
            store.before_.clear();
            store.depth_ = 0;
        }
    } undo{*this};
    writes();
    undo.done = true;
    if (!open_.empty()) Hand(std::exchange(open_, {}));
}

std::optional<StoredValue> QueuedStore::Read(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void QueuedStore::Write(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    // Only the first write of a key records its old value, with nullopt for a key that was absent.
    // If a key holds 1 and the transaction writes 2, then 3, before_ keeps 1, and a throw puts
    // that back.
    if (depth_ > 0 && !before_.contains(key)) {
        before_.emplace(std::string(key), it == values_.end()
                                              ? std::nullopt
                                              : std::optional<StoredValue>(it->second));
    }
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    if (depth_ > 0) {
        open_.emplace_back(std::string(key), std::move(value));
        return;
    }
    Hand({{std::string(key), std::move(value)}});
}

void QueuedStore::Hand(SqliteStore::Batch batch) {
    {
        std::lock_guard lock(mutex_);
        if (stop_) {
            lines_.push_back("profile: " + file_->Path() +
                             " is closed; later values stay in memory for this run");
        } else {
            queue_.push_back(std::move(batch));
        }
    }
    wake_.notify_one();
    EmitLines();
}

void QueuedStore::Flush() {
    {
        std::unique_lock lock(mutex_);
        // stop_ ends the wait too, since no writer is left to signal after Close. Refused batches
        // also leave the queue, so a return does not prove that the values reached the file.
        drained_.wait(lock, [this] { return stop_ || (queue_.empty() && !writing_); });
    }
    EmitLines();
}

void QueuedStore::Close(std::chrono::milliseconds limit) {
    if (!writer_.joinable()) return;
    size_t lost = 0;
    {
        std::unique_lock lock(mutex_);
        drained_.wait_for(lock, limit, [this] { return queue_.empty() && !writing_; });
        stop_ = true;
    }
    wake_.notify_one();
    // An attempt already inside WriteBatch finishes first, so closing can outlast the limit; what
    // it commits leaves the queue before the losses are counted.
    writer_.join();
    {
        std::lock_guard lock(mutex_);
        for (const SqliteStore::Batch& batch : queue_)
            lost += batch.size();
        queue_.clear();
    }
    drained_.notify_all();
    EmitLines();
    if (lost > 0) {
        Log("profile: " + file_->Path() + " stayed locked by another program; " +
            std::to_string(lost) + " writes of this run were not saved");
    }
}

void QueuedStore::RunWriter() {
    std::unique_lock lock(mutex_);
    bool waiting = false;  // the wait for the lock was already reported
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) break;
        // Everything queued so far goes in one commit: batches stay whole and in order, and a
        // burst of writes costs one sync of the disk.
        const size_t taken = queue_.size();
        // Copied rather than moved, because a busy file leaves the queue as it is for the next
        // attempt.
        SqliteStore::Batch batch;
        for (const SqliteStore::Batch& queued : queue_)
            batch.insert(batch.end(), queued.begin(), queued.end());
        writing_ = true;
        lock.unlock();
        std::string error;
        const SqliteStore::Outcome outcome = file_->WriteBatch(batch, error);
        lock.lock();
        writing_ = false;
        if (outcome == SqliteStore::Outcome::Busy) {
            // Left queued: the next attempt waits the busy timeout again, which paces the retries.
            if (!waiting) {
                lines_.push_back("profile: " + file_->Path() +
                                 " is locked by another program; its writes wait for the lock");
            }
            waiting = true;
            continue;
        }
        waiting = false;
        // Batches handed over during the unlocked write sit behind the taken ones: with 2 taken
        // and a third arriving meanwhile, erasing the first 2 leaves the third.
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(taken));
        if (outcome == SqliteStore::Outcome::Refused) {
            lines_.push_back("profile: " + file_->Path() + " refused writes (" + error +
                             "); keeping the values in memory for this run");
        }
        if (queue_.empty()) drained_.notify_all();
    }
}

void QueuedStore::EmitLines() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that logging runs without the mutex and does not hold up the writer.
        lines.swap(lines_);
    }
    // One line per cause and file: a full disk refuses every later write the same way.
    for (const std::string& line : lines)
        LogOnce(line, line);
}

}  // namespace bonbon::engine
