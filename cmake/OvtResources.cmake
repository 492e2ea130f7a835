# ovt_compile_resources(OUTPUT SYMBOL SCRIPT...): the rule that compiles
# scripts into OUTPUT (a C++ source); the build fails on a script's fault.
function(ovt_compile_resources output symbol)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ovt_rc ${output} ${symbol} ${ARGN}
    DEPENDS ovt_rc ${ARGN}
    COMMENT "Compiling resource scripts into ${symbol}"
    VERBATIM)
endfunction()
