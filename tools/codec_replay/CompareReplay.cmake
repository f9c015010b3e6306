# Runs codec_replay on a fixture and compares its output with the expected
# one: cmake -DREPLAY=<codec_replay> -DMODEL=<id> [-DSENSORS=<ids>]
#   -DFRAMES=<hex file> -DEXPECTED=<file> -P CompareReplay.cmake
set(args)
if(SENSORS)
  list(APPEND args --sensors ${SENSORS})
endif()
execute_process(COMMAND ${REPLAY} ${args} ${MODEL} ${FRAMES}
                OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "codec_replay exited with ${status}")
endif()
file(READ ${EXPECTED} expected)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "codec_replay output differs from ${EXPECTED}:\n${output}")
endif()
