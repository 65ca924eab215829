# tidewell_add_test(NAME SOURCES file... LIBS lib... [LABELS label...])
# Builds one QTest executable and registers it with CTest. Widget tests run
# on the offscreen platform; tests that need a real X server start their own.
# Every test of this kind carries the label "unit", which the sanitizer
# build runs.
function(tidewell_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TIDEWELL_DATA_DIR=${TIDEWELL_BUILD_DATA_DIR}"
    LABELS "unit;${T_LABELS}"
    TIMEOUT 300)
endfunction()
