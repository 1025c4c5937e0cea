// The profile as the game uses it: every value of a SqliteStore held in memory, and the writes
// handed to one writer thread of its own, so a frame never waits on the file (another copy of
// the game holding its write lock, a slow disk's sync). Owns the thread and its queue: writes
// land in the order they were made, a Transaction's writes in one commit, and a write the lock
// holds back is tried again until it lands. A kill loses at most what was still queued; closing
// waits for the queue (a bounded time while the lock is held). Made by the profile's
// OpenProfile; lines of the writer reach the log on the main thread, at the next write or flush.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/KeyValueStore.h"
#include "engine/SqliteStore.h"

namespace bonbon::engine {

class QueuedStore final : public KeyValueStore {
  public:
    // Reads every value of `file` (open for writing) and starts the writer.
    explicit QueuedStore(std::unique_ptr<SqliteStore> file);
    // Close(kCloseWait).
    ~QueuedStore() override;
    QueuedStore(const QueuedStore&) = delete;
    QueuedStore& operator=(const QueuedStore&) = delete;

    // How long closing waits for writes that another process's lock holds back.
    static constexpr std::chrono::milliseconds kCloseWait{3000};

    // All of `writes` lands in one commit, or, when it throws, none of it (in memory either).
    void Transaction(const std::function<void()>& writes) override;
    std::optional<StoredValue> Read(std::string_view key) override;
    // Waits until the queue is empty and its last commit done (no limit).
    void Flush() override;
    // Waits up to `limit` for the queue, then stops the writer; what is left is logged as lost.
    // Later writes stay in memory. Called by the destructor.
    void Close(std::chrono::milliseconds limit);
    void Close() override { Close(kCloseWait); }

  protected:
    void Write(std::string_view key, StoredValue value) override;

  private:
    void Hand(SqliteStore::Batch batch);
    void RunWriter();
    void EmitLines();

    std::unique_ptr<SqliteStore> file_;                       // the writer's alone once started
    std::map<std::string, StoredValue, std::less<>> values_;  // main thread only
    int depth_ = 0;                                           // nesting of Transaction calls
    SqliteStore::Batch open_;  // the writes of the open transaction, in order
    std::map<std::string, std::optional<StoredValue>, std::less<>> before_;  // to undo it

    std::mutex mutex_;                 // guards what follows
    std::condition_variable wake_;     // the writer: work or stop
    std::condition_variable drained_;  // Flush and Close: the queue emptied
    std::deque<SqliteStore::Batch> queue_;
    bool writing_ = false;  // the writer holds batches taken from the queue
    bool stop_ = false;
    std::vector<std::string> lines_;  // log lines of the writer, for the main thread
    std::thread writer_;
};

}  // namespace bonbon::engine
