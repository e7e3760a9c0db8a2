# Turns DRAWING into SPRITE.png, and the same pixels as SPRITE.qoi, which the game reads several times faster, and
# SPRITE.txt with "width height left top right bottom" in canvas units.
# On its <svg> element a drawing may carry
#   data-border="left top right bottom"  the edges that keep their size when the sprite is stretched
#   data-scale="0.5"                     pixels per canvas unit, for large soft pictures
# It may hold emoji as <text font-family="Noto Color Emoji">, or else <xi:include> a drawing of its own folder.
file(READ ${DRAWING} text)
string(REGEX MATCH "<svg[^>]*>" root "${text}")

function(read_attribute name fallback)
  if(root MATCHES "[ \n]${name}=\"([^\"]*)\"")
    set(${name} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  elseif(fallback STREQUAL "")
    message(FATAL_ERROR "${DRAWING}: the <svg> element has no ${name}")
  else()
    set(${name} "${fallback}" PARENT_SCOPE)
  endif()
endfunction()

read_attribute(width "")
read_attribute(height "")
read_attribute(data-border "0 0 0 0")
read_attribute(data-scale 1)

set(convert ${RSVG_CONVERT} --zoom ${data-scale} --output ${SPRITE}.png)
if(text MATCHES "Noto Color Emoji")
  execute_process(COMMAND ${EMOJI_EMBEDDER} ${EMOJI_FONT} ${DRAWING} COMMAND ${convert} COMMAND_ERROR_IS_FATAL ANY)
else()
  execute_process(COMMAND ${convert} ${DRAWING} COMMAND_ERROR_IS_FATAL ANY)
endif()
execute_process(COMMAND ${PICTURE_BAKER} ${SPRITE}.png ${SPRITE}.qoi COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${SPRITE}.txt "${width} ${height} ${data-border}\n")
