# Shared helpers for the folder CMake files.

set(VOSTRE_WARNINGS -Wall -Wextra -Werror)
# g++ 12 at -O3 reports overlapping copies inside std::string concatenations that cannot overlap;
# the warning stays on, it only no longer fails an optimised build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND VOSTRE_WARNINGS -Wno-error=restrict)
endif()
# Calls inside libvostre bind directly instead of through the PLT.
add_compile_options(-fno-semantic-interposition)
set(VOSTRE_OBJECT_LIBRARIES "" CACHE INTERNAL "object libraries combined into libvostre")

if(VOSTRE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# vostre_object_library(NAME [LIBS ...]): every .cpp below the calling folder becomes part of NAME.
function(vostre_object_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VOSTRE_WARNINGS})
  target_link_libraries(${name} PUBLIC Threads::Threads ${ARG_LIBS})
  set(VOSTRE_OBJECT_LIBRARIES ${VOSTRE_OBJECT_LIBRARIES} ${name} CACHE INTERNAL "")
endfunction()

# vostre_test(NAME [LIBS ...]): one test program from every .cpp in the calling folder.
function(vostre_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A subfolder with a CMakeLists.txt of its own is a test program of its own.
  file(GLOB_RECURSE nested RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list ${nested})
    get_filename_component(folder ${list} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${VOSTRE_WARNINGS})
  target_link_libraries(${name} PRIVATE vostre vostre_test_fixtures GTest::gtest GTest::gmock GTest::gtest_main ${ARG_LIBS})
  # The shared fixture data (the platform's golden streams, crypto and texts), read from the source tree.
  target_compile_definitions(${name} PRIVATE VOSTRE_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures"
                                             VOSTRE_NRBF_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures/nrbf"
                                             VOSTRE_CRYPTO_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures/crypto")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()
