# Helpers shared by every folder of the suite.
#
# velk_library(NAME DEPENDS dep...)
#   One static library from every .cpp of the calling folder; the folder is
#   its public include directory.  Every library it depends on must already
#   be defined: the layers are added lowest first, so a link upwards (or a
#   cycle) is refused when the build is configured.
# velk_tests(NAME DEPENDS dep...)
#   One test executable for each tests/*.cpp of the calling folder, each
#   linked with GoogleTest and the listed libraries, its tests registered one
#   by one with CTest.  Test executables are built after the suite's
#   catalogs (velk_tests_tras_catalogos, called once at the end of the top
#   CMakeLists.txt), since the test drive starts with a copy of them.  The
#   same call adds the test that runs every test program with the settings
#   of a user's shell and checks that the user's drive stays untouched.

function(velk_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  foreach(_dep ${ARG_DEPENDS})
    if(NOT TARGET ${_dep})
      message(FATAL_ERROR "${name} links ${_dep}, which is not a layer below it "
                          "(see the order of the layers in the top CMakeLists.txt)")
    endif()
  endforeach()
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_DEPENDS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  endif()
endfunction()

function(velk_tests name)
  if(NOT VELK_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  foreach(_t ${_tests})
    get_filename_component(_base ${_t} NAME_WE)
    set(_exe ${name}_${_base})
    add_executable(${_exe} ${_t})
    target_link_libraries(${_exe} PRIVATE ${ARG_DEPENDS} velk_prueba velk_prueba_main GTest::gtest GTest::gmock)
    set_property(GLOBAL APPEND PROPERTY VELK_TEST_EXES ${_exe})
    gtest_discover_tests(${_exe}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 120)
  endforeach()
endfunction()

function(velk_tests_tras_catalogos)
  get_property(_exes GLOBAL PROPERTY VELK_TEST_EXES)
  if(TARGET velk_catalogos)
    foreach(_exe ${_exes})
      add_dependencies(${_exe} velk_catalogos)
    endforeach()
  endif()
  set(_programas)
  foreach(_exe ${_exes})
    list(APPEND _programas $<TARGET_FILE:${_exe}>)
  endforeach()
  add_test(NAME Sellado.LasPruebasNoTocanLaUnidadDelUsuario
           COMMAND bash ${PROJECT_SOURCE_DIR}/testsupport/sellado_test.sh ${_programas})
  set_tests_properties(Sellado.LasPruebasNoTocanLaUnidadDelUsuario PROPERTIES TIMEOUT 300)
endfunction()
