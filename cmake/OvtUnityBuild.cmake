# Unity builds of the test programs: a test source spends most of its compile
# time in GoogleTest's, Qt's and the standard library's headers and little in
# its own code, so the sources of each test program compile in batches of
# OVT_UNITY_BATCH_SIZE, each batch one translation unit that parses those
# headers once. Every test program also compiles as a single unit (batch size
# 0), so a file-local name in one test source never repeats one of another
# source of the same program: the batches can be regrouped freely.
option(OVT_UNITY_TESTS "Compile each test program's sources in batches (unity build)" ON)
set(OVT_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per translation unit of a unity build (0: all in one)")

# ovt_unity_build(TARGET...): compiles the targets' sources in batches.
function(ovt_unity_build)
  if(OVT_UNITY_TESTS)
    set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${OVT_UNITY_BATCH_SIZE})
  endif()
endfunction()
