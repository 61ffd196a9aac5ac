/*
 * Counts collection requests in one file-wide counter and frees nothing.
 */
#include "engine/assets/GC.h"

namespace engine {
namespace {
int32_t collections = 0;
}  // namespace

void GC::Collect() { ++collections; }
int32_t GC::CollectCount() { return collections; }

}  // namespace engine
