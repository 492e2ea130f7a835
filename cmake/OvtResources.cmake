# The XPM images beside the scripts, inputs of their compilation too.
function(ovt_script_images out)
  set(images)
  foreach(script ${ARGN})
    get_filename_component(folder ${script} DIRECTORY)
    file(GLOB found CONFIGURE_DEPENDS ${folder}/*.xpm)
    list(APPEND images ${found})
  endforeach()
  list(REMOVE_DUPLICATES images)
  set(${out} ${images} PARENT_SCOPE)
endfunction()

# ovt_compile_resources(OUTPUT SYMBOL SCRIPT...): the rule that compiles
# scripts into OUTPUT (a C++ source); the build fails on a script's fault.
function(ovt_compile_resources output symbol)
  ovt_script_images(images ${ARGN})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ovt_rc ${output} ${symbol} ${ARGN}
    DEPENDS ovt_rc ${ARGN} ${images}
    COMMENT "Compiling resource scripts into ${symbol}"
    VERBATIM)
endfunction()

# ovt_compile_language_resources(OUTPUT SYMBOL SCRIPTS ... TWINS_OF ...):
# a language module's rule: SCRIPTS compiled into OUTPUT, and the build fails
# when a dialog or string id of SCRIPTS or of the program's TWINS_OF scripts
# has no twin in the other, or a dialog's control ids differ from its twin's.
function(ovt_compile_language_resources output symbol)
  cmake_parse_arguments(ARG "" "" "SCRIPTS;TWINS_OF" ${ARGN})
  ovt_script_images(images ${ARG_SCRIPTS})
  add_custom_command(
    OUTPUT ${output}
    COMMAND ovt_rc ${output} ${symbol} ${ARG_SCRIPTS} --twins-of ${ARG_TWINS_OF}
    DEPENDS ovt_rc ${ARG_SCRIPTS} ${ARG_TWINS_OF} ${images}
    COMMENT "Compiling language resource scripts into ${symbol}"
    VERBATIM)
endfunction()
