# Runs LEVEL_MAKER on PLAN into the folder SCRATCH, and fails unless it writes exactly the level files that DATA holds.
file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${LEVEL_MAKER} ${PLAN} ${SCRATCH} COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE made RELATIVE ${SCRATCH} ${SCRATCH}/*.json)
file(GLOB_RECURSE committed RELATIVE ${DATA} ${DATA}/*.json)
list(REMOVE_ITEM committed TextData/guidedataassets.json)  # the step guides, written by hand
if(NOT made STREQUAL committed)
  message(FATAL_ERROR "The level maker does not write the same set of files as ${DATA} holds")
endif()

foreach(name ${made})
  file(SHA256 ${SCRATCH}/${name} made_hash)
  file(SHA256 ${DATA}/${name} committed_hash)
  if(NOT made_hash STREQUAL committed_hash)
    message(SEND_ERROR "${name} is not what the level maker writes; build the target remake_levels")
  endif()
endforeach()
