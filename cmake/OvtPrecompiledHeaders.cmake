# Precompiled headers for every library and program of the build: the
# standard library's and Qt's headers (cmake/precompiled_headers.h), and
# GoogleTest's in what links it, parsed once per target. Most of a clean
# build's time is otherwise spent parsing them again for each source.
# With clang (the tests' and the sanitized builds) every library and program
# takes them.
# With GCC 12 only the test programs do: in the -O3 code of the libraries a
# precompiled header changes GCC's inlining and with it where the false
# positives of its string warnings appear (see ovt_gcc12_false_positives),
# while the test programs are compiled at -O0 (tests/CMakeLists.txt), where
# they do not, and spend most of their time in the standard library's and
# GoogleTest's headers.
option(OVT_PRECOMPILED_HEADERS "Precompile the common headers of each library and program" ON)

# A target of fewer sources gains less than its header costs to precompile.
set(OVT_PRECOMPILED_HEADERS_MIN_SOURCES 4)

function(ovt_targets_below directory out)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    ovt_targets_below(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# ovt_precompile_common_headers(): gives each library and program defined so
# far, of enough sources, its precompiled headers. Called once, at the end of
# the top-level list file, so new targets and sources take them by themselves.
function(ovt_precompile_common_headers)
  if(NOT OVT_PRECOMPILED_HEADERS)
    return()
  endif()
  ovt_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    if(count LESS OVT_PRECOMPILED_HEADERS_MIN_SOURCES)
      continue()
    endif()
    set(headers ${PROJECT_SOURCE_DIR}/cmake/precompiled_headers.h)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(libraries MATCHES "GTest::")
      list(APPEND headers <gtest/gtest.h>)
    elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      continue()
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
  endforeach()
endfunction()
