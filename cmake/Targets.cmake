# The sources that lie directly in the given folders.
function(zandoril_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# zandoril_library(<name> FOLDERS <folder>... [USES <target>...] [PRIVATE <target>...])
# A static library whose headers are included by their path from src/, tools/ or tests/.
function(zandoril_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;PRIVATE")
  zandoril_sources(sources ${arg_FOLDERS})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# zandoril_program(<name> FOLDERS <folder>... USES <target>...)
function(zandoril_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
  zandoril_sources(sources ${arg_FOLDERS})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# zandoril_tests(<name> FOLDERS <folder>... USES <target>...)
# The program <name>_tests. Each of its tests runs in a fresh environment.
function(zandoril_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES")
  zandoril_program(${name}_tests FOLDERS ${arg_FOLDERS} USES ${arg_USES} test_support)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
