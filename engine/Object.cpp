#include "engine/Object.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine::detail {
namespace {

// Objects are made and deleted on the main thread; the lock only keeps the free list whole
// should another thread ever do so.
std::mutex& SlotsLock() {
  static std::mutex lock;
  return lock;
}

struct FreeList {
  std::uint32_t head = 0;        // 0: empty
  std::uint32_t nextUnused = 1;  // slot 0 is never given
};
FreeList freeList;

}  // namespace

void HandleSlots::Acquire(Object* object, std::uint32_t& index, std::uint32_t& generation) {
  std::lock_guard guard(SlotsLock());
  Slot* s = nullptr;
  if (freeList.head != 0) {
    index = freeList.head;
    s = &chunks_[index >> kChunkBits][index & (kChunkSize - 1)];
    freeList.head = s->nextFree;
  } else {
    index = freeList.nextUnused++;
    const std::uint32_t chunk = index >> kChunkBits;
    if (chunk >= kMaxChunks) {
      std::fputs("engine: more objects alive at once than handles can address\n", stderr);
      std::abort();
    }
    if (!chunks_[chunk]) chunks_[chunk] = new Slot[kChunkSize];  // kept for the life of the process
    s = &chunks_[chunk][index & (kChunkSize - 1)];
    s->generation = 1;  // generation 0 is what an empty handle holds
  }
  s->target = object;
  s->nextFree = 0;
  generation = s->generation;
}

void HandleSlots::Release(std::uint32_t index) {
  if (index == 0) return;
  std::lock_guard guard(SlotsLock());
  Slot& s = chunks_[index >> kChunkBits][index & (kChunkSize - 1)];
  s.target = nullptr;
  if (++s.generation == 0) s.generation = 1;
  s.nextFree = freeList.head;
  freeList.head = index;
}

}  // namespace engine::detail
