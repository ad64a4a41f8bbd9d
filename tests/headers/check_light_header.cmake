# Fails when HEADER, preprocessed on its own, includes anything from yaml-cpp, and prints the
# chain of includes that brings it in.
#   cmake -DCOMPILER=g++ -DSOURCE_DIR=src -DINCLUDE_DIRS="a;b" -DHEADER=level/coins.h -P this
set(flags -std=c++20 -x c++ -w -E -H -I${SOURCE_DIR})
foreach(dir ${INCLUDE_DIRS})
  list(APPEND flags -isystem ${dir})
endforeach()
execute_process(COMMAND ${COMPILER} ${flags} ${SOURCE_DIR}/${HEADER}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE tree)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${HEADER} does not preprocess on its own:\n${tree}")
endif()

# -H prints one line per include, its depth as leading dots: keep the open chain per depth.
string(REPLACE "\n" ";" lines "${tree}")
set(chain)
foreach(line ${lines})
  if(NOT line MATCHES "^(\\.+) (.*)$")
    continue()
  endif()
  string(LENGTH "${CMAKE_MATCH_1}" depth)
  set(file "${CMAKE_MATCH_2}")
  math(EXPR keep "${depth} - 1")
  list(SUBLIST chain 0 ${keep} chain)
  list(APPEND chain "${file}")
  if(file MATCHES "/yaml-cpp/")
    list(JOIN chain "\n  -> " path)
    message(FATAL_ERROR "${HEADER} includes yaml-cpp:\n  ${HEADER}\n  -> ${path}")
  endif()
endforeach()
