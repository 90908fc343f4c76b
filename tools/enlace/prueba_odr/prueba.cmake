# cmake -DFUENTE=<this folder> -DBUILD=<folder> -DCOMPRUEBA=<comprueba_odr.py> -P prueba.cmake
# Builds the program and runs the record check on it: the check must fail
# and name registro_t.
file(REMOVE_RECURSE ${BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${FUENTE} -B ${BUILD} RESULT_VARIABLE r OUTPUT_QUIET)
if(r)
  message(FATAL_ERROR "configure failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} RESULT_VARIABLE r OUTPUT_QUIET)
if(r)
  message(FATAL_ERROR "build failed")
endif()
execute_process(COMMAND /usr/bin/python3 ${COMPRUEBA} ${FUENTE} ${BUILD} ${BUILD}/programa
                RESULT_VARIABLE r OUTPUT_VARIABLE salida)
message("${salida}")
if(NOT r OR NOT salida MATCHES "programa: registro_t has 2 definitions")
  message(FATAL_ERROR "the record check did not find the two registro_t")
endif()
