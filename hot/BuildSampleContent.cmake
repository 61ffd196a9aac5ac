# Run by the build (cmake -P): signs the sample module and the five AOT images with the
# development key KEY, builds the sample description into OUT and puts the trust settings TRUST for
# that key into OUT's built-in resources.
set(images libvostre libvostre_tasks libstdcxx libstdcxx_ext libc)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed: ${error}${output}")
  endif()
  set(run_output "${output}" PARENT_SCOPE)
endfunction()

file(STRINGS ${ABI_HEADER} abi_line REGEX "kHostAbiId = ")
string(REGEX MATCH "\"([0-9a-f]+)\"" _ "${abi_line}")
set(host_abi ${CMAKE_MATCH_1})

file(REMOVE_RECURSE ${WORK})
file(COPY ${SAMPLE}/ DESTINATION ${WORK})
run(${TOOL} sign --key ${KEY} --kind assembly --name HotFix_Vostre ${MODULE} ${WORK}/files/HotFix_Vostre.dll.bytes)
foreach(image ${images})
  file(WRITE ${WORK}/images/${image}.json "{\"assembly\":\"${image}\",\"host_abi\":\"${host_abi}\"}")
  run(${TOOL} sign --key ${KEY} --kind aot-image --name ${image} ${WORK}/images/${image}.json ${WORK}/files/${image}.bytes)
endforeach()

file(REMOVE_RECURSE ${OUT})
run(${TOOL} build ${WORK}/content.json --out ${OUT})
file(COPY ${TRUST} DESTINATION ${OUT}/Resources)
