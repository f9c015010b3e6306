# orv_add_translations(<program> NAME <file stem> TS_FOLDER <folder> LANGUAGES <code>... [ORIGINAL <code>])
#
# The interface translations of a small program beside the main program. The
# texts in its sources are the Chinese originals; <TS_FOLDER>/<stem>_<code>.ts
# holds a language's texts, kept current with the target <program>_lupdate
# (lupdate over the program's own .cpp and .h files; tests, testing,
# benchmarks and fuzz folders left out). The build turns each file into
# bin/translations/<stem>_<code>.qm, beside the main program's files, where
# the program looks for them from the program folder. The ORIGINAL language's
# file stays empty: with it that language finds its file and keeps the
# original texts. The test translations_complete_<program> checks the other
# languages' files as translations_complete checks the main program's
# (QuorV12/tests/translations.py).
# orv_compile_translation(<ts file> <qm file>): the build turns the .ts file
# into the .qm file (lrelease).
function(orv_compile_translation ts qm)
  get_filename_component(qm_dir ${qm} DIRECTORY)
  add_custom_command(OUTPUT ${qm}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
                     COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
                     DEPENDS ${ts} VERBATIM)
endfunction()

function(orv_add_translations program)
  cmake_parse_arguments(T "" "NAME;TS_FOLDER;ORIGINAL" "LANGUAGES" ${ARGN})
  find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "(^|/)(tests|testing|benchmarks|fuzz)/")
  list(SORT sources)
  list(JOIN sources "\n" source_lines)
  set(source_list ${CMAKE_CURRENT_BINARY_DIR}/${program}-translated-sources.lst)
  file(CONFIGURE OUTPUT ${source_list} CONTENT "${source_lines}\n" @ONLY)
  # Stable files that merge well: no source locations, no entries of texts the
  # sources no longer have.
  set(lupdate_options -locations none -no-obsolete -source-language zh_CN)

  set(qm_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations)
  set(qm_files)
  set(ts_files)
  foreach(language ${T_ORIGINAL} ${T_LANGUAGES})
    set(ts ${T_TS_FOLDER}/${T_NAME}_${language}.ts)
    set(qm ${qm_dir}/${T_NAME}_${language}.qm)
    orv_compile_translation(${ts} ${qm})
    list(APPEND qm_files ${qm})
    if(NOT language STREQUAL "${T_ORIGINAL}")
      list(APPEND ts_files ${ts})
    endif()
  endforeach()
  add_custom_target(${program}_translations ALL DEPENDS ${qm_files})
  add_dependencies(${program} ${program}_translations)

  add_custom_target(${program}_lupdate
                    COMMAND Qt6::lupdate ${lupdate_options} @${source_list} -ts ${ts_files}
                    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                    COMMENT "Updating the translation files of ${program} from its sources" VERBATIM)

  if(ORV_BUILD_TESTS)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    add_test(NAME translations_complete_${program}
             COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/QuorV12/tests/translations.py
                     $<TARGET_FILE:Qt6::lupdate> $<TARGET_FILE:Qt6::lrelease> ${source_list}
                     ${CMAKE_CURRENT_SOURCE_DIR} ${lupdate_options} -- ${ts_files})
    set_tests_properties(translations_complete_${program} PROPERTIES LABELS "translations" TIMEOUT 60)
  endif()
endfunction()
