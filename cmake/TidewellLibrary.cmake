# tidewell_add_library(NAME [SOURCES file...] [PUBLIC target...] [PRIVATE target...])
#
# One library per folder, built from the sources listed. Its headers are
# included as "<folder>/<file>.h", and only by the targets that link it:
# the include folder it hands on holds nothing but a link to its own
# folder, never the whole source tree. PUBLIC lists the libraries its
# headers include; PRIVATE those only its sources use. A folder without
# sources is a library of headers only. The folder's tests/ are added when
# tests are built.
function(tidewell_add_library name)
  cmake_parse_arguments(L "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(include_root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)
  if(L_SOURCES)
    add_library(${name} STATIC ${L_SOURCES})
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${L_PUBLIC} PRIVATE ${L_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_root})
    target_link_libraries(${name} INTERFACE ${L_PUBLIC})
  endif()
  if(BUILD_TESTING AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(tests)
  endif()
endfunction()
