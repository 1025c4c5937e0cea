/*
 * Creates the shared DataManager and puts it back to a fresh start.
 */
#include "core/DataManager.h"

namespace bonbon {

DataManager::DataManager()
    : resources(std::make_unique<engine::Resources>(".")),
      store(std::make_unique<engine::MemoryStore>()) {}

void DataManager::Reset(const std::string& dataRoot, uint64_t seed) {
    DataManager& dm = Get();
    dm = DataManager();
    dm.resources = std::make_unique<engine::Resources>(dataRoot);
    dm.random.Seed(seed);
    // The complement keeps the two sources on different seeds.
    dm.presentation.Seed(~seed);
}

}  // namespace bonbon
