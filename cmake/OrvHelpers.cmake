# The .cpp and .h files of the calling folder and of the listed sub-folders,
# without the excluded files (the arguments of orv_add_folder_library).
function(_orv_folder_sources out)
  cmake_parse_arguments(L "" "" "SUBFOLDERS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(folder IN LISTS L_SUBFOLDERS)
    file(GLOB folder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${folder_sources})
  endforeach()
  foreach(file IN LISTS L_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# orv_add_folder_library(<name> [SUBFOLDERS <dirs...>] [EXCLUDE <files...>])
# A static library of every .cpp and .h file of the calling folder, and of
# the listed sub-folders that belong to it (a sub-folder with a library of
# its own has its own CMakeLists.txt); EXCLUDE leaves files of the folder out
# (a program's main file).
function(orv_add_folder_library name)
  _orv_folder_sources(sources ${ARGN})
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()

# orv_add_folder_registrations(<name> [SUBFOLDERS <dirs...>] [EXCLUDE <files...>])
# The same files for a folder whose files register themselves through static
# objects, which a plain archive would leave out of a program when nothing
# names them: they compile in the static library <name>Archive (its
# dependencies are linked there), and <name> links that archive whole into
# every program that uses it, however indirectly. The linker meets the whole
# archive after the program's own libraries: a static library that the
# archive needs must be among its dependencies (a facade it knows only by its
# headers comes as a shared library, or the program's own code uses it).
function(orv_add_folder_registrations name)
  _orv_folder_sources(sources ${ARGN})
  add_library(${name}Archive STATIC ${sources})
  set_target_properties(${name}Archive PROPERTIES AUTOMOC ON)
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}Archive>")
endfunction()

# orv_add_folder_images(<target> <resource name> [PREFIX <prefix>])
# Every images/*.svg of the calling folder as a resource of <target>, at
# "<prefix>/<file name without .svg>" (prefix "/new/prefix1" unless given),
# where the windows load them.
function(orv_add_folder_images target resource)
  cmake_parse_arguments(I "" "PREFIX" "" ${ARGN})
  if(NOT I_PREFIX)
    set(I_PREFIX "/new/prefix1")
  endif()
  file(GLOB images RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/images CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/images/*.svg)
  set(files)
  foreach(image IN LISTS images)
    string(REGEX REPLACE "\\.svg$" "" alias ${image})
    set_source_files_properties(images/${image} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    list(APPEND files images/${image})
  endforeach()
  qt_add_resources(${target} ${resource} PREFIX "${I_PREFIX}" FILES ${files})
endfunction()

# orv_add_gtest(<name> SOURCES <files...> LIBS <targets...> [QT] [TEST_PREFIX <text>])
# One test executable, its cases discovered by CTest. QT gives it a main that
# creates a QApplication (offscreen), for tests that need an event loop.
# TEST_PREFIX is put in front of each discovered case's CTest name.
function(orv_add_gtest name)
  if(NOT ORV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "QT" "TEST_PREFIX" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  if(T_QT)
    target_link_libraries(${name} PRIVATE ${T_LIBS} orv_gtest_qt_main GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  set(props ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_PREFIX "${T_TEST_PREFIX}"
                       PROPERTIES LABELS "${T_LABELS}" ${props})
endfunction()

# orv_add_loggersim_gtest(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>]
#                         [DEFINITIONS <definitions...>])
# An end-to-end test (Qt main) with loggersim and the real logger link, its
# cases named "<name>.<suite>.<case>": LOGGERSIM_PATH and SENSORS_DB_PATH say
# where the simulator and the sensor table are, and the simulator's test
# fixtures are on its include path. The libraries that call the facade come
# before the logger link on the link line.
function(orv_add_loggersim_gtest name)
  if(NOT ORV_BUILD_TESTS OR NOT TARGET TelvaneStatic)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS;DEFINITIONS" ${ARGN})
  orv_add_gtest(${name} QT TEST_PREFIX ${name}. SOURCES ${T_SOURCES}
                LIBS ${T_LIBS} TelvaneStatic loggersim_core Qt6::Test LABELS loggersim ${T_LABELS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/simulator/tests ${PROJECT_SOURCE_DIR}/simulator)
  target_compile_definitions(${name} PRIVATE
    LOGGERSIM_PATH="$<TARGET_FILE:loggersim>"
    SENSORS_DB_PATH="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/sensors.db"
    ${T_DEFINITIONS})
  add_dependencies(${name} loggersim telvane_sensors_db)
endfunction()

# orv_add_gtest_dir(<name> <dir> LIBS <targets...>)
# All *.cpp files of a tests/ folder make one test executable.
function(orv_add_gtest_dir name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    orv_add_gtest(${name} SOURCES ${sources} ${ARGN})
  endif()
endfunction()

# orv_add_qtest(<name> SOURCES <files...> LIBS <targets...>)
# A Qt Test executable (widgets), run offscreen.
function(orv_add_qtest name)
  if(NOT ORV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${T_LABELS}")
endfunction()

# orv_add_fuzzer(<name> SOURCES <files...> LIBS <targets...>)
# A libFuzzer target; only in a fuzz build (clang, ORV_FUZZ=ON).
function(orv_add_fuzzer name)
  if(NOT ORV_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  set_property(GLOBAL APPEND PROPERTY ORV_FUZZERS ${name})
endfunction()

# orv_use_fast_allocator(<target>)
# The executable allocates with jemalloc. The live data path makes its data
# maps on one thread and frees them on another; glibc's arenas spend that
# time on their locks and on giving pages back and faulting them in again.
# Sanitizer and fuzz builds keep the allocator the sanitizer brings.
function(orv_use_fast_allocator target)
  if(ORV_SANITIZE OR ORV_FUZZ)
    return()
  endif()
  find_library(ORV_JEMALLOC_LIBRARY NAMES jemalloc REQUIRED)
  # Linked even though the executable names none of its symbols itself.
  target_link_libraries(${target} PRIVATE "-Wl,--push-state,--no-as-needed" ${ORV_JEMALLOC_LIBRARY}
                        "-Wl,--pop-state")
endfunction()

# orv_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
function(orv_add_benchmark name)
  if(NOT ORV_BUILD_BENCHMARKS OR ORV_SANITIZE OR ORV_FUZZ)
    return()
  endif()
  find_package(benchmark REQUIRED)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  orv_use_fast_allocator(${name}) # measured as the program runs
endfunction()

# orv_add_gtest_dir_each(<prefix> <dir> LIBS <targets...> [QT] [PREFIX_CASES])
# Every <dir>/*.cpp file becomes its own test executable <prefix>_<file>;
# <dir>/support/*.cpp, when present, is linked into each of them.
# PREFIX_CASES names each CTest case "<prefix>_<file>.<suite>.<case>".
function(orv_add_gtest_dir_each prefix dir)
  if(NOT ORV_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "QT;PREFIX_CASES" "" "LIBS;LABELS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/support/*.cpp)
  foreach(src IN LISTS tests)
    get_filename_component(base ${src} NAME_WE)
    set(qt_flag)
    if(T_QT)
      set(qt_flag QT)
    endif()
    set(case_prefix)
    if(T_PREFIX_CASES)
      set(case_prefix TEST_PREFIX ${prefix}_${base}.)
    endif()
    orv_add_gtest(${prefix}_${base} ${qt_flag} ${case_prefix} SOURCES ${src} ${support} LIBS ${T_LIBS} LABELS ${T_LABELS} ${prefix})
    target_include_directories(${prefix}_${base} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
  endforeach()
endfunction()

# The screens and font steps a layout walk runs at beside a classroom
# laptop's 1366 x 768 at a new user's font step, one test each:
# <name>|<screen width>x<height>|<font step>[|<dpi>]: a classroom projector's
# 1280 x 720, an older 4:3 projector's 1024 x 768, the largest and the
# smallest of the five zoom steps (0 to 4) a user can choose on the font page,
# and a laptop scaled to 150 % (144 dpi).
set(ORV_LAYOUT_VARIANTS "1280x720|1280x720|" "1024x768|1024x768|" "largest|1366x768|4" "smallest|1366x768|0"
    "144dpi|1366x768||144")
# A walk may name, beside those, the variant "twomonitors": the laptop's
# 1366 x 768, the primary, right of a projector's 1280 x 720 on an extended
# desktop (<name>|<screen>|<font step>|<dpi>|<monitors> as tools/testing/xvfb-run.sh
# -m takes them), so that the windows open on a monitor away from the
# screen's corner.
set(ORV_LAYOUT_NAMED_VARIANTS "twomonitors|2646x768|||1280x720+0+0 1366x768+1280+0*")
# The names of ORV_LAYOUT_VARIANTS, for a walk that names them all beside
# "twomonitors" (VARIANTS ${ORV_LAYOUT_VARIANT_NAMES} twomonitors).
set(ORV_LAYOUT_VARIANT_NAMES)
foreach(variant IN LISTS ORV_LAYOUT_VARIANTS)
  string(REGEX MATCH "^[^|]*" variant_name "${variant}")
  list(APPEND ORV_LAYOUT_VARIANT_NAMES ${variant_name})
endforeach()

# orv_add_layout_walk(<name> COMMAND <program> [<arguments>...]
#                     [SCREENSHOTS <variable> <folder>] [VARIANTS <variant names>...]
#                     [ENVIRONMENT <var=value>...] [ENVIRONMENT_MODIFICATION <var=op:value>...]
#                     [LABELS <labels>...] [TIMEOUT <seconds>])
# A walk of a program's windows through the layout checks, on a virtual X
# screen of its own with a window manager (tools/testing/xvfb-run.sh -w):
# the test <name>_xvfb on a 1366 x 768 screen at a new user's font step, and
# beside it a test <name>_<variant>_xvfb for each of ORV_LAYOUT_VARIANTS
# (<name>_1280x720_xvfb, <name>_1024x768_xvfb, <name>_largest_xvfb,
# <name>_smallest_xvfb, <name>_144dpi_xvfb), or of
# those VARIANTS names (a program that reads no font step walks 1280x720
# only) and of ORV_LAYOUT_NAMED_VARIANTS it names, which run side by side. Each test gets its screen as the X server's
# size and as LAYOUT_SCREEN (<width>x<height>), and its font step as
# LAYOUT_FONT_STEP (unset at a new user's), which the walk applies as its
# program's start-up does once a user chose it (tools/testing/layoutvariant.h).
# Every one runs on an accessibility bus of its own (xvfb-run.sh -a), so the
# reader checks read the tree from outside (tools/testing/readertree.h).
# The screenshots go to the folder given in <variable>, a variant's to the
# folder of its name below it (<folder>/1280x720, <folder>/largest, ...).
function(orv_add_layout_walk name)
  cmake_parse_arguments(W "" "TIMEOUT" "COMMAND;SCREENSHOTS;VARIANTS;ENVIRONMENT;ENVIRONMENT_MODIFICATION;LABELS"
                        ${ARGN})
  if(NOT W_TIMEOUT)
    set(W_TIMEOUT 120)
  endif()
  set(variants "|1366x768|")
  foreach(variant IN LISTS ORV_LAYOUT_VARIANTS)
    string(REGEX MATCH "^[^|]*" variant_name "${variant}")
    if(NOT DEFINED W_VARIANTS OR variant_name IN_LIST W_VARIANTS)
      list(APPEND variants "${variant}")
    endif()
  endforeach()
  foreach(variant IN LISTS ORV_LAYOUT_NAMED_VARIANTS)
    string(REGEX MATCH "^[^|]*" variant_name "${variant}")
    if(variant_name IN_LIST W_VARIANTS)
      list(APPEND variants "${variant}")
    endif()
  endforeach()
  foreach(variant IN LISTS variants)
    string(REPLACE "|" ";" fields "${variant}")
    list(GET fields 0 variant_name)
    list(GET fields 1 screen)
    list(GET fields 2 step)
    set(dpi_option)
    set(monitors)
    list(LENGTH fields field_count)
    if(field_count GREATER 3)
      list(GET fields 3 dpi)
      if(NOT dpi STREQUAL "")
        set(dpi_option -d ${dpi})
      endif()
    endif()
    if(field_count GREATER 4)
      list(GET fields 4 monitor_list)
      set(monitors -m "${monitor_list}")
    endif()
    if(variant_name STREQUAL "")
      set(test ${name}_xvfb)
    else()
      set(test ${name}_${variant_name}_xvfb)
    endif()
    add_test(NAME ${test}
             COMMAND ${PROJECT_SOURCE_DIR}/tools/testing/xvfb-run.sh -s "-screen 0 ${screen}x24" ${dpi_option} ${monitors}
                     -a -w ${W_COMMAND})
    set(modification ${W_ENVIRONMENT_MODIFICATION} "LAYOUT_SCREEN=set:${screen}")
    if(step STREQUAL "")
      list(APPEND modification "LAYOUT_FONT_STEP=unset:")
    else()
      list(APPEND modification "LAYOUT_FONT_STEP=set:${step}")
    endif()
    if(W_SCREENSHOTS)
      list(GET W_SCREENSHOTS 0 variable)
      list(GET W_SCREENSHOTS 1 folder)
      if(NOT variant_name STREQUAL "")
        set(folder ${folder}/${variant_name})
      endif()
      list(APPEND modification "${variable}=set:${folder}")
    endif()
    set_tests_properties(${test} PROPERTIES LABELS "${W_LABELS};xvfb;layout" TIMEOUT ${W_TIMEOUT}
                         ENVIRONMENT "${W_ENVIRONMENT}" ENVIRONMENT_MODIFICATION "${modification}")
  endforeach()
endfunction()
