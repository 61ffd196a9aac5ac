#pragma once
// Opening a zip archive through libzip from any thread. libzip 1.7 fills two process-wide tables of
// the source abilities an open needs lazily and without a lock on its first open; an open that
// races that first one can see one table filled and the other not and refuse a writable archive as
// read-only ("Read-only archive"). These calls let the first open in the process happen alone.

#include <zip.h>

namespace engine {

// zip_open_from_source.
zip_t* OpenZipSource(zip_source_t* source, int flags, zip_error_t* error);
// zip_open.
zip_t* OpenZipFile(const char* path, int flags, int* error);

}  // namespace engine
