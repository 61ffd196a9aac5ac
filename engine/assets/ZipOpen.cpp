#include "engine/assets/ZipOpen.h"

namespace engine {
namespace {

// One open of an empty in-memory archive fills libzip's tables; a function-local static runs it
// once, and every other thread waits until it has.
void SetUpZipOnce() {
  static const bool ready = [] {
    zip_error_t error;
    zip_error_init(&error);
    if (zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error)) {
      if (zip_t* archive = zip_open_from_source(source, ZIP_TRUNCATE, &error)) {
        zip_discard(archive);  // frees the source too
      } else {
        zip_source_free(source);
      }
    }
    zip_error_fini(&error);
    return true;
  }();
  (void)ready;
}

}  // namespace

zip_t* OpenZipSource(zip_source_t* source, int flags, zip_error_t* error) {
  SetUpZipOnce();
  return zip_open_from_source(source, flags, error);
}

zip_t* OpenZipFile(const char* path, int flags, int* error) {
  SetUpZipOnce();
  return zip_open(path, flags, error);
}

}  // namespace engine
