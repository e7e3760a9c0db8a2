# Writes the header CATALOGUE, which lists the assets of the project at SOURCE by name: one class per folder of art,
# album, layout and sound. The game itself finds assets by name, and does not need it.

# Appends to `classes` the bundle `name`, with the assets that follow.
function(add_bundle name)
  string(SUBSTRING ${name} 0 1 initial)
  string(SUBSTRING ${name} 1 -1 rest)
  string(TOUPPER ${initial} initial)
  string(APPEND classes "struct ${initial}${rest} {\n  static constexpr std::string_view BundleName = \"${name}\";\n")
  foreach(asset ${ARGN})
    string(TOUPPER ${asset} constant)
    string(REGEX REPLACE "[-. ]" "_" constant ${constant})
    string(REGEX REPLACE "^([0-9].*)" "_\\1" constant ${constant})
    string(APPEND classes "  static constexpr std::string_view ${constant} = \"${asset}\";\n")
  endforeach()
  set(classes "${classes}};\n\n" PARENT_SCOPE)
endfunction()

# Sets `result` to the bare names of the files that match `pattern`, at any depth.
function(list_names pattern result)
  file(GLOB_RECURSE names ${pattern})
  list(TRANSFORM names REPLACE ".*/(.*)\\..*" "\\1")
  set(${result} ${names} PARENT_SCOPE)
endfunction()

file(GLOB topics RELATIVE ${SOURCE}/assets/art ${SOURCE}/assets/art/*)
foreach(topic ${topics})
  list_names(${SOURCE}/assets/art/${topic}/*.svg sprites)
  add_bundle(${topic} ${sprites})
endforeach()

file(GLOB albums ${SOURCE}/assets/albums/*.txt)
foreach(album ${albums})
  file(STRINGS ${album} line REGEX "^img_[0-9]+_{}" ENCODING UTF-8)
  string(REGEX MATCH "[0-9]+" id "${line}")
  string(REGEX MATCHALL " [^ ]+" pictures "${line}")
  set(sprites "")
  foreach(picture ${pictures})
    list(LENGTH sprites number)
    list(APPEND sprites img_${id}_${number})
  endforeach()
  add_bundle(theme_${id} ${sprites})
endforeach()

list_names(${SOURCE}/assets/layouts/*.xml layouts)
list(REMOVE_ITEM layouts styles)
foreach(layout ${layouts})
  string(TOLOWER ${layout} name)
  add_bundle(${name}_prefab ${layout})
endforeach()

list_names(${RESOURCES}/sounds/*.wav clips)
foreach(clip ${clips})
  add_bundle(${clip}_wav ${clip})
endforeach()

file(WRITE ${CATALOGUE} "// Written by cmake/AssetCatalogue.cmake.\n#pragma once\n\n#include <string_view>\n\n"
                        "namespace kestrine::QAssetBundle {\n\n${classes}}  // namespace kestrine::QAssetBundle\n")
