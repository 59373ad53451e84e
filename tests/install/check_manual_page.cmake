# Renders a manual page as man would and fails on any warning (a line too
# wide, an unknown escape or macro).
execute_process(COMMAND "${GROFF}" -man -t -ww -z -Tutf8 "${PAGE}"
                RESULT_VARIABLE status ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "${PAGE}: ${status}\n${warnings}")
endif()
