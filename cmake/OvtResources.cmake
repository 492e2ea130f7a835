# ovt_compile_resources(OUTPUT SYMBOL SCRIPT...): the rule that compiles
# scripts into OUTPUT (a C++ source); the build fails on a script's fault.
# The XPM images beside the scripts are inputs too.
function(ovt_compile_resources output symbol)
  set(images)
  foreach(script ${ARGN})
    get_filename_component(folder ${script} DIRECTORY)
    file(GLOB found CONFIGURE_DEPENDS ${folder}/*.xpm)
    list(APPEND images ${found})
  endforeach()
  list(REMOVE_DUPLICATES images)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ovt_rc ${output} ${symbol} ${ARGN}
    DEPENDS ovt_rc ${ARGN} ${images}
    COMMENT "Compiling resource scripts into ${symbol}"
    VERBATIM)
endfunction()
