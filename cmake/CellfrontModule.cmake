# cf_module(<name> DIR <src-dir> | DIRS <src-dirs...> [EXCLUDE <subdirs...>] [DEPS <targets...>]
#           [TEST_DEPS <targets...>])
# A static library of one module: the sources under src/<dir> and, when tests are built, a test
# executable of the sources under tests/<dir>, registered with ctest. Keeping modules apart lets
# a change rebuild and relink only what depends on it.
#
# A subsystem's views live in its "presentation" subfolder (src/game/map/presentation, ...) but
# build as a module of their own, so a module leaves those subfolders out unless it names them,
# and so do the subfolders named after EXCLUDE, which other modules build.
function(cf_module name)
  cmake_parse_arguments(ARG "" "DIR" "DIRS;EXCLUDE;DEPS;TEST_DEPS" ${ARGN})
  set(dirs ${ARG_DIR} ${ARG_DIRS})
  set(sources "")
  set(tests "")
  foreach(dir ${dirs})
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    file(GLOB_RECURSE dir_tests CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    if(NOT dir MATCHES "presentation")
      list(FILTER dir_sources EXCLUDE REGEX "/presentation/")
      list(FILTER dir_tests EXCLUDE REGEX "/presentation/")
    endif()
    list(APPEND sources ${dir_sources})
    list(APPEND tests ${dir_tests})
  endforeach()
  foreach(excluded ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${ARG_DIR}/${excluded}/")
    list(FILTER tests EXCLUDE REGEX "/${ARG_DIR}/${excluded}/")
  endforeach()

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()

  if(CF_BUILD_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    # From the build's top folder: a compiler cache with a base folder writes __FILE__ relative
    # to it, and the tests find their fixtures through __FILE__.
    gtest_discover_tests(${name}_tests
      DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
      PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;SDL_RENDER_DRIVER=software")
  endif()
endfunction()
