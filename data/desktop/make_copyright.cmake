# Writes the package's copyright file: Kelvora's own paragraph, then the shipped index font with the
# copyright lines and the licence text that the font's source carries (fonts/KVIndex-LICENSE.txt).
#   cmake -DTEMPLATE=<copyright.in> -DFONT_LICENCE=<KVIndex-LICENSE.txt> -DTARGET=<copyright> -P make_copyright.cmake

# A copyright line is a sentence of its own; one that runs on into the licence text is left out.
file(STRINGS ${FONT_LICENCE} copyright_lines REGEX "^Copyright .*\\.$")
list(REMOVE_DUPLICATES copyright_lines)
if(NOT copyright_lines)
  message(FATAL_ERROR "${FONT_LICENCE} names no copyright holder")
endif()
list(JOIN copyright_lines "\n " KV_FONT_COPYRIGHT)
set(KV_FONT_COPYRIGHT "Copyright: ${KV_FONT_COPYRIGHT}")

# In a paragraph's text every line starts with a blank, and an empty line is a lone full stop.
file(READ ${FONT_LICENCE} licence)
string(STRIP "${licence}" licence)
string(REPLACE "\n" "\n " KV_FONT_LICENCE " ${licence}")
# Twice, because two empty lines in a row share the line break between them.
foreach(pass 1 2)
  string(REGEX REPLACE "\n[ \t]+\n" "\n .\n" KV_FONT_LICENCE "${KV_FONT_LICENCE}")
endforeach()

configure_file(${TEMPLATE} ${TARGET}.part @ONLY)
file(RENAME ${TARGET}.part ${TARGET})
