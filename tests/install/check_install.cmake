# Installs the build into a fresh prefix and checks that the programs and
# their manual pages stand where the manual pages say.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(program quendral dralquen quenjoin)
  if(NOT EXISTS "${PREFIX}/bin/${program}")
    message(FATAL_ERROR "missing ${PREFIX}/bin/${program}")
  endif()
  if(NOT EXISTS "${PREFIX}/share/man/man1/${program}.1")
    message(FATAL_ERROR "missing ${PREFIX}/share/man/man1/${program}.1")
  endif()
  execute_process(COMMAND "${PREFIX}/bin/${program}" --version
                  OUTPUT_VARIABLE version RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT version MATCHES "^${program} [0-9]+\\.[0-9]+\n$")
    message(FATAL_ERROR "${program} --version gave ${status}: ${version}")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
