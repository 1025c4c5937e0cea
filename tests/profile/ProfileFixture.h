// Shared set-up of the profile tests: a fresh DataManager on a recording in-memory profile and a
// test clock, and no InitGame left from an earlier test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/DataManager.h"
#include "engine/Clock.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "profile/InitGame.h"

namespace bonbon::profile::testing {

// An in-memory profile that also remembers which keys were read and written.
class RecordingStore final : public engine::KeyValueStore {
  public:
    void Transaction(const std::function<void()>& writes) override { writes(); }
    std::optional<engine::StoredValue> Read(std::string_view key) override {
        reads.emplace(key);
        auto it = values.find(key);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }

    std::map<std::string, engine::StoredValue, std::less<>> values;
    std::set<std::string, std::less<>> reads;
    std::set<std::string, std::less<>> writes;

  protected:
    void Write(std::string_view key, engine::StoredValue value) override {
        writes.emplace(key);
        values.insert_or_assign(std::string(key), std::move(value));
    }
};

class ProfileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DataManager::Reset(".", 1);
        auto store = std::make_unique<RecordingStore>();
        store_ = store.get();
        DataManager::Get().store = std::move(store);
        clock_ = std::make_shared<engine::TestClock>(engine::CivilTime{2024, 1, 31, 12, 0, 0});
        DataManager::Get().profile.clock = clock_;
        InitGame::Destroy();
        engine::ResetLogOnce();
    }
    void TearDown() override { InitGame::Destroy(); }

    DataManager& dm() { return DataManager::Get(); }

    RecordingStore* store_ = nullptr;
    std::shared_ptr<engine::TestClock> clock_;
};

// The economy's tests: the balance values start-up sets (5 lives, 1800 s each, 1 to start) and
// the challenge counters recorded.
class EconomyTest : public ProfileTest {
  protected:
    void SetUp() override {
        ProfileTest::SetUp();
        InitGame::SetBalanceValues();
        dm().profile.SetChallenge = [this](std::string_view title, int amount) {
            challenges[std::string(title)] += amount;
        };
    }
    int Key(const std::string& key) { return dm().GetDBKey(key, 0); }

    std::map<std::string, int> challenges;
};

}  // namespace bonbon::profile::testing
