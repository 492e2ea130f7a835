# The program folder as it ships: the programs and every data file they
# read. The target `program_folder` builds that and nothing else (no test
# program, no benchmark): the main job, tools/run.sh, builds it alone.

# A data file, or a set of them, generated into the program folder: a custom
# target built with everything (ALL), and with the program folder.
function(ovt_shipped_data name)
  add_custom_target(${name} ALL ${ARGN})
  set_property(GLOBAL APPEND PROPERTY OVT_SHIPPED_DATA ${name})
endfunction()

# Called once every program and data target is defined.
function(ovt_add_program_folder_target)
  get_property(data GLOBAL PROPERTY OVT_SHIPPED_DATA)
  add_custom_target(program_folder)
  add_dependencies(program_folder Lumiva ovthost tabulo tabulof ${data})
endfunction()
