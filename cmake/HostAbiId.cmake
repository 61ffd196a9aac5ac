# The host ABI id: a SHA-256 over every header of libvostre (path and content), the compiler and
# the options that change the binary interface. A hot-update module carries the id it was built
# with; the host refuses one built against other headers or another compiler. Editing a header
# reconfigures, so the id never goes stale in a build folder.

function(vostre_host_abi_id out_dir)
  set(folders support engine runtime framework assets ui game battle startup platform)
  set(patterns "")
  foreach(folder ${folders})
    list(APPEND patterns ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  endforeach()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
  list(SORT headers)
  set(text "")
  foreach(header ${headers})
    file(SHA256 ${PROJECT_SOURCE_DIR}/${header} digest)
    string(APPEND text "${header} ${digest}\n")
  endforeach()
  string(APPEND text "compiler ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}\n")
  string(APPEND text "target ${CMAKE_SYSTEM_NAME} ${CMAKE_SYSTEM_PROCESSOR}\n")
  string(APPEND text "standard ${CMAKE_CXX_STANDARD} sanitize ${VOSTRE_SANITIZE}\n")
  string(SHA256 id "${text}")
  list(TRANSFORM headers PREPEND ${PROJECT_SOURCE_DIR}/)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})
  file(CONFIGURE OUTPUT ${out_dir}/runtime/hotrt/HostAbiId.h CONTENT [[
#pragma once
// Generated when the build is configured: the ABI id of this host build. Hot-update modules are
// compiled with the same header and must carry the same id.

#include <string_view>

namespace runtime::hotrt {

inline constexpr std::string_view kHostAbiId = "@id@";

}  // namespace runtime::hotrt
]] @ONLY)
  set(VOSTRE_HOST_ABI_ID ${id} PARENT_SCOPE)
endfunction()
