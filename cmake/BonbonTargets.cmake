# Every src/ folder sees the whole src/ tree on its include path, so nothing stops a header
# from including one of a folder its library does not link: a hidden cycle between folders.
# This check makes such an include a configure error. A library may include its own folder and
# the folders of the libraries it depends on, directly or through them.
function(bonbon_check_includes name folder dir)
  set(allowed ${folder})
  get_property(deps TARGET ${name} PROPERTY BONBON_DEPS)
  foreach(dep IN LISTS deps)
    if(TARGET ${dep})
      get_property(folders TARGET ${dep} PROPERTY BONBON_FOLDERS)
      list(APPEND allowed ${folders})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(TARGET ${name} PROPERTY BONBON_FOLDERS ${allowed})
  file(GLOB files ${dir}/*.cpp ${dir}/*.h)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"(.*)/[^/]*\".*" "\\1" included "${line}")
      if(NOT included IN_LIST allowed)
        file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${file})
        message(FATAL_ERROR "${shown} includes a header of src/${included}, a folder that "
                            "${name} does not depend on (it may use: ${allowed})")
      endif()
    endforeach()
  endforeach()
endfunction()

# One library target per src/ folder. Sources are picked up from the folder itself (not its
# sub-folders), so adding a file never needs a CMake edit.
function(bonbon_add_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    # A folder whose sources have not been written yet still gives a target to link against.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR}/src ${ARG_DIR})
  set_property(TARGET ${name} PROPERTY BONBON_DEPS ${ARG_DEPS})
  bonbon_check_includes(${name} ${folder} ${ARG_DIR})
endfunction()

# One test program per library: every *.cpp in tests/<folder>.
function(bonbon_add_test folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE BONBON_DATA_DIR="${BONBON_SOURCE_DATA_DIR}"
                                               BONBON_BINARY_DIR="${CMAKE_BINARY_DIR}"
                                               BONBON_TEST_PROGRAM="${folder}"
                                               BONBON_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  add_test(NAME ${folder} COMMAND ${target})
  set_tests_properties(${folder} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()
