# The audio table's messages: protoc generates their code into the build folder at build time
# (generated/ui/audio/...), so nothing generated is kept in the tree and a protoc that does not match
# the protobuf library fails the build. protoc reads the file as "audio/..." below ui/, so the
# generated source includes its header that way.
protobuf_generate(TARGET vostre_ui LANGUAGE cpp
                  PROTOS ${CMAKE_CURRENT_LIST_DIR}/SystemFunctionConfigAudioConfig.proto
                  PROTOC_OUT_DIR ${CMAKE_BINARY_DIR}/generated/ui)
target_include_directories(vostre_ui PUBLIC ${CMAKE_BINARY_DIR}/generated PRIVATE ${CMAKE_BINARY_DIR}/generated/ui)
