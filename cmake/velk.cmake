# Helpers shared by every folder of the suite.
#
# velk_library(NAME [FUENTES source...] DEPENDS dep...)
#   One library from every .cpp of the calling folder (or from FUENTES); the
#   folder is its public include directory.  Static, or shared where
#   VELK_COMPARTIDAS is on (the test preset: one instrumented copy of each
#   library for every test program), linked then with --no-undefined, so
#   that a library that calls what it does not link fails to build.  Every
#   library it depends on must already be defined: the layers are added
#   lowest first (VELK_CAPAS, top CMakeLists.txt), so a link upwards (or a
#   cycle) is refused when the build is configured.
# velk_comprueba_capas()
#   Called once all the layers are added: fails the configure when a
#   library links one of a layer above its own, however the link was added,
#   and writes the build's link list (enlace/bibliotecas.txt) that
#   tools/enlace/comprueba_enlace.py checks against the libraries' symbols.
# velk_tests(NAME DEPENDS dep... [TIEMPO seconds] [PROPIEDADES prop value...])
#   One test executable for each tests/*.cpp of the calling folder, each
#   linked with GoogleTest and the listed libraries, its tests registered one
#   by one with CTest (each given TIEMPO seconds, 120 by default, and the
#   CTest properties of PROPIEDADES).  Test executables are built after the suite's
#   catalogs (velk_tests_tras_catalogos, called once at the end of the top
#   CMakeLists.txt), since the test drive starts with a copy of them.  The
#   same call seals every test program's tests: each runs with the settings
#   of a user's shell, whose drive a set-up test makes before the first
#   test and a last test checks once they have all ended (velk_sellado).
# velk_prueba_programa(NAME name GUION script [ENTORNO NAME=VALUE...]
#                      [PASA regex] [FALLA regex] [TIEMPO seconds])
#   A test that runs one of the suite's programs: the shell script (generator
#   expressions allowed) runs through velk_prueba_programa
#   (testsupport/prueba_programa.cpp) on a copy of the build's drive of its
#   own, its working folder, with every setting of the user's shell cleared
#   and the ENTORNO pairs set (commands go on lines of their own: a ';' would
#   split the argument).  PASA and FALLA are CTest's pass and fail
#   expressions on its output.  It runs sealed as the test programs' tests
#   do (velk_sellado); the whole check by hand runs these tests again from a
#   test file of their own.
# velk_sellado(VAR)
#   The settings of the user's shell every sealed test runs with (CTest
#   ENVIRONMENT pairs, from testsupport/sellado_test.sh): its drives are
#   the folder sellado/ of the build, made afresh by the test
#   Sellado.PreparaLaUnidadDelUsuario before any test of the fixture
#   velk_sellado and checked by Sellado.LasPruebasNoTocanLaUnidadDelUsuario
#   once every one has ended (byte for byte and date for date, and no test
#   drive left in its temporary folder).  ctest -R and -L pull both in; the
#   build makes the folder too, for ctest run in one test folder of the
#   build, which holds neither.

# The layer of a folder: its position in VELK_CAPAS, the nearest listed
# folder above it for a folder not listed.
function(velk_capa_de carpeta resultado)
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${carpeta})
  set(_indice -1)
  while(TRUE)
    list(FIND VELK_CAPAS "${_rel}" _indice)
    if(_indice GREATER_EQUAL 0 OR _rel STREQUAL "" OR _rel STREQUAL ".")
      break()
    endif()
    get_filename_component(_rel "${_rel}" DIRECTORY)
  endwhile()
  set(${resultado} ${_indice} PARENT_SCOPE)
endfunction()

function(velk_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;FUENTES" ${ARGN})
  foreach(_dep ${ARG_DEPENDS})
    if(NOT TARGET ${_dep})
      message(FATAL_ERROR "${name} links ${_dep}, which is not a layer below it "
                          "(see the order of the layers in the top CMakeLists.txt)")
    endif()
  endforeach()
  if(ARG_FUENTES)
    set(_src ${ARG_FUENTES})
  else()
    file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(VELK_COMPARTIDAS)
    add_library(${name} SHARED ${_src})
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  else()
    add_library(${name} STATIC ${_src})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(VELK_SANITIZE)
    target_compile_options(${name} PRIVATE -g)   # over the tests' line tables
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name} PRIVATE --param=asan-globals=1)
    endif()
  endif()
  if(ARG_DEPENDS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  endif()
  velk_capa_de(${CMAKE_CURRENT_SOURCE_DIR} _capa)
  if(_capa LESS 0)
    message(FATAL_ERROR "${name}: the folder ${CMAKE_CURRENT_SOURCE_DIR} is in no layer of VELK_CAPAS")
  endif()
  set_property(TARGET ${name} PROPERTY VELK_CAPA ${_capa})
  set_property(GLOBAL APPEND PROPERTY VELK_BIBLIOTECAS ${name})
endfunction()

function(velk_comprueba_capas)
  get_property(_libs GLOBAL PROPERTY VELK_BIBLIOTECAS)
  set(_lista "")
  set(_fallos "")
  foreach(_lib ${_libs})
    get_property(_capa TARGET ${_lib} PROPERTY VELK_CAPA)
    list(GET VELK_CAPAS ${_capa} _nombre_capa)
    get_property(_enlaces TARGET ${_lib} PROPERTY LINK_LIBRARIES)
    get_property(_interfaz TARGET ${_lib} PROPERTY INTERFACE_LINK_LIBRARIES)
    set(_deps "")
    foreach(_e ${_enlaces} ${_interfaz})
      if(_e MATCHES "LINK_GROUP")
        string(APPEND _fallos "  ${_lib} links a rescanning link group\n")
        continue()
      endif()
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _e "${_e}")
      if(NOT _e IN_LIST _libs)
        continue()       # not one of the suite's libraries
      endif()
      get_property(_capa_dep TARGET ${_e} PROPERTY VELK_CAPA)
      if(_capa_dep GREATER _capa)
        list(GET VELK_CAPAS ${_capa_dep} _nombre_dep)
        string(APPEND _fallos "  ${_lib} (layer ${_nombre_capa}) links ${_e} (layer ${_nombre_dep}, above it)\n")
      endif()
      list(APPEND _deps ${_e})
    endforeach()
    list(REMOVE_DUPLICATES _deps)
    list(JOIN _deps "," _deps)
    string(APPEND _lista "${_lib}\t$<TARGET_FILE:${_lib}>\t${_deps}\n")
  endforeach()
  if(_fallos)
    message(FATAL_ERROR "A library links one of a layer above its own "
                        "(see VELK_CAPAS in the top CMakeLists.txt):\n${_fallos}")
  endif()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/enlace/bibliotecas.txt CONTENT "${_lista}")
endfunction()

function(velk_tests name)
  if(NOT VELK_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "TIEMPO" "DEPENDS;PROPIEDADES" ${ARGN})
  if(NOT ARG_TIEMPO)
    set(ARG_TIEMPO 120)
  endif()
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
      PROPERTIES TIMEOUT ${ARG_TIEMPO} ${ARG_PROPIEDADES})
  endforeach()
endfunction()

function(velk_sellado var)
  get_property(_hecho GLOBAL PROPERTY VELK_SELLADO_ENTORNO SET)
  if(NOT _hecho)
    execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/testsupport/sellado_test.sh
                            entorno ${PROJECT_BINARY_DIR}/sellado
                    OUTPUT_VARIABLE _salida RESULT_VARIABLE _r)
    if(NOT _r EQUAL 0 OR _salida STREQUAL "")
      message(FATAL_ERROR "testsupport/sellado_test.sh gives no user's shell (${_r})")
    endif()
    string(REGEX REPLACE "\n$" "" _salida "${_salida}")
    string(REPLACE "\n" ";" _entorno "${_salida}")
    set_property(GLOBAL PROPERTY VELK_SELLADO_ENTORNO "${_entorno}")
  endif()
  get_property(_entorno GLOBAL PROPERTY VELK_SELLADO_ENTORNO)
  set(${var} "${_entorno}" PARENT_SCOPE)
endfunction()

function(velk_prueba_programa)
  if(NOT VELK_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "NAME;GUION;PASA;FALLA;TIEMPO" "ENTORNO" ${ARGN})
  if(NOT ARG_TIEMPO)
    set(ARG_TIEMPO 120)
  endif()
  set(_guion ${PROJECT_BINARY_DIR}/pruebas_programas/${ARG_NAME}.sh)
  file(GENERATE OUTPUT ${_guion} CONTENT "${ARG_GUION}\n")
  add_test(NAME ${ARG_NAME}
           COMMAND velk_prueba_programa ${PROJECT_BINARY_DIR}/unidad ${_guion} ${ARG_ENTORNO})
  velk_sellado(_entorno)
  set_tests_properties(${ARG_NAME} PROPERTIES LABELS programa TIMEOUT ${ARG_TIEMPO}
                       ENVIRONMENT "${_entorno}" FIXTURES_REQUIRED velk_sellado)
  if(DEFINED ARG_PASA)
    set_tests_properties(${ARG_NAME} PROPERTIES PASS_REGULAR_EXPRESSION "${ARG_PASA}")
  endif()
  if(DEFINED ARG_FALLA)
    set_tests_properties(${ARG_NAME} PROPERTIES FAIL_REGULAR_EXPRESSION "${ARG_FALLA}")
  endif()
  # The same test for the test file of the whole check by hand.
  set(_linea "add_test(${ARG_NAME} \"$<TARGET_FILE:velk_prueba_programa>\" \"${PROJECT_BINARY_DIR}/unidad\" \"${_guion}\"")
  foreach(_e ${ARG_ENTORNO})
    string(APPEND _linea " \"${_e}\"")
  endforeach()
  string(APPEND _linea ")\nset_tests_properties(${ARG_NAME} PROPERTIES TIMEOUT ${ARG_TIEMPO}")
  foreach(_p PASA FALLA)
    if(DEFINED ARG_${_p})
      string(REPLACE "\\" "\\\\" _x "${ARG_${_p}}")
      string(REPLACE "\"" "\\\"" _x "${_x}")
      string(REPLACE "$" "\\$" _x "${_x}")
      if(_p STREQUAL "PASA")
        string(APPEND _linea " PASS_REGULAR_EXPRESSION \"${_x}\"")
      else()
        string(APPEND _linea " FAIL_REGULAR_EXPRESSION \"${_x}\"")
      endif()
    endif()
  endforeach()
  string(APPEND _linea ")\n")
  set_property(GLOBAL APPEND_STRING PROPERTY VELK_PRUEBAS_PROGRAMAS "${_linea}")
  if(TARGET velk_catalogos)
    add_dependencies(velk_prueba_programa velk_catalogos)
  endif()
endfunction()

function(velk_tests_tras_catalogos)
  get_property(_exes GLOBAL PROPERTY VELK_TEST_EXES)
  if(TARGET velk_catalogos)
    foreach(_exe ${_exes})
      add_dependencies(${_exe} velk_catalogos)
    endforeach()
  endif()
  if(NOT VELK_TESTS)
    return()
  endif()
  # Every test a test program holds is known only when CTest reads the list
  # its program gives (gtest_discover_tests), and that module cannot carry
  # a property of many values: a file CTest reads after the list gives the
  # tests the user's shell.
  velk_sellado(_entorno)
  set(_guion "set(_sellado_entorno")
  foreach(_e ${_entorno})
    string(APPEND _guion "\n  [==[${_e}]==]")
  endforeach()
  string(APPEND _guion ")\n")
  set(_pp ${PROJECT_BINARY_DIR}/pruebas_programas)
  file(WRITE ${_pp}/sellado_entorno.cmake "${_guion}")
  set(_programas)
  foreach(_exe ${_exes})
    list(APPEND _programas $<TARGET_FILE:${_exe}>)
    get_target_property(_dir ${_exe} SOURCE_DIR)
    file(WRITE ${_pp}/sellado_${_exe}.cmake
"if(${_exe}_TESTS)
  include(\"${_pp}/sellado_entorno.cmake\")
  set_tests_properties(\${${_exe}_TESTS} PROPERTIES
    ENVIRONMENT \"\${_sellado_entorno}\" FIXTURES_REQUIRED velk_sellado)
endif()
")
    set_property(DIRECTORY ${_dir} APPEND PROPERTY TEST_INCLUDE_FILES ${_pp}/sellado_${_exe}.cmake)
  endforeach()
  # The fixture: the user's drive made afresh before the first test, and
  # checked once the last has ended.  The build makes it too, for the tests
  # run from one test folder of the build, which does not hold the fixture.
  set(_carpeta ${PROJECT_BINARY_DIR}/sellado)
  set(_sh ${PROJECT_SOURCE_DIR}/testsupport/sellado_test.sh)
  execute_process(COMMAND bash ${_sh} prepara ${_carpeta} RESULT_VARIABLE _r)
  if(NOT _r EQUAL 0)
    message(FATAL_ERROR "testsupport/sellado_test.sh cannot make ${_carpeta} (${_r})")
  endif()
  add_test(NAME Sellado.PreparaLaUnidadDelUsuario COMMAND bash ${_sh} prepara ${_carpeta})
  set_tests_properties(Sellado.PreparaLaUnidadDelUsuario PROPERTIES TIMEOUT 120
                       FIXTURES_SETUP "velk_sellado;velk_sellado_unidad")
  add_test(NAME Sellado.LasPruebasNoTocanLaUnidadDelUsuario COMMAND bash ${_sh} comprueba ${_carpeta})
  set_tests_properties(Sellado.LasPruebasNoTocanLaUnidadDelUsuario PROPERTIES TIMEOUT 120
                       FIXTURES_CLEANUP velk_sellado FIXTURES_REQUIRED velk_sellado_unidad)
  # The check itself, on a drive of its own: it sees every kind of change.
  add_test(NAME Sellado.ElControlVeCadaCambio
           COMMAND bash ${PROJECT_SOURCE_DIR}/testsupport/sellado_prueba.sh ${PROJECT_BINARY_DIR}/sellado_prueba)
  set_tests_properties(Sellado.ElControlVeCadaCambio PROPERTIES TIMEOUT 120)
  # The whole check by hand: the program tests in a test folder of their
  # own, and the list of the test programs.
  get_property(_lineas GLOBAL PROPERTY VELK_PRUEBAS_PROGRAMAS)
  file(GENERATE OUTPUT ${_pp}/sellado/CTestTestfile.cmake CONTENT "${_lineas}")
  list(JOIN _programas "\n" _lista)
  file(GENERATE OUTPUT ${_pp}/programas_de_prueba CONTENT "${_lista}\n")
endfunction()
