# rz_add_test(<name> LABEL unit|widget|gl|e2e SOURCES ... [LIBS ...] [ENV VAR=value ...] [TIMEOUT s] [SERIAL])
#
# One executable per group of related classes. unit and widget tests run on the offscreen
# platform; gl and e2e tests use the X display that `make test` provides through xvfb-run.
# Every test gets its own HOME and XDG_* folders from tests/support (RzTestEnv).
function(rz_add_test name)
  cmake_parse_arguments(T "SERIAL" "LABEL;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON)
  target_link_libraries(${name} PRIVATE rz_test_support ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set(env "QT_LOGGING_RULES=qt.qpa.*=false" "RZ_BUILD_DIR=${CMAKE_BINARY_DIR}"
          "RZ_APP_EXECUTABLE=${RZ_MACOS_DIR}/ZorviRizadadore" "QXSDK_BACKENDS=virtual"
          # The interface follows the system's language: the tests expect the source texts.
          "LANGUAGE=zh_CN")
  if(T_LABEL STREQUAL "unit" OR T_LABEL STREQUAL "widget")
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  list(APPEND env ${T_ENV})
  set_tests_properties(${name} PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${env}")
  # Windows on the one X display of `make test` take the input focus from each other: tests
  # that show real windows there take turns (they still run beside unit and widget tests).
  if(T_LABEL STREQUAL "gl")
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK x-display)
  endif()
  # Tests that start real processes or daemons never run beside each other.
  if(T_SERIAL)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
endfunction()
