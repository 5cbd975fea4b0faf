# The installed tree: <prefix>/lib/kelvora/ holds what build/bin/ holds for the user (the programs,
# the modules, the shared libraries and the data folders), <prefix>/bin/kelvora links to the main
# program, and share/ holds the desktop entry, the icons, the project file type and the copyright.
# The programs find their data beside their own resolved path, so the tree runs from any prefix.

set(KV_INSTALL_PROGRAM_DIR lib/kelvora)

# The data folders of build/bin/. Each is made by the build; an installed-tree test checks that the
# installed folder mirrors build/bin/ entry by entry, so a folder missing here fails it.
set(KV_INSTALLED_DATA_FOLDERS Support Tables fonts hatch igkPreset LibreCAD)
if(TARGET kv_example)
  list(APPEND KV_INSTALLED_DATA_FOLDERS examples) # the example site made from examples/
endif()

# kv_targets_built_into_bin(<variable> <directories...>)
# Every program, shared library and module defined in the directories and below them that the build
# puts into build/bin/. Tools (build/tools/), test programs and probes (build/tests/) have folders
# of their own; the developers' benchmark is left out by name.
function(kv_targets_built_into_bin variable)
  set(found)
  foreach(directory IN LISTS ARGN)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "EXECUTABLE")
        get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
      elseif(type MATCHES "^(SHARED|MODULE)_LIBRARY$")
        get_target_property(folder ${target} LIBRARY_OUTPUT_DIRECTORY)
      else()
        continue()
      endif()
      if(folder STREQUAL KV_BIN_DIR AND NOT target STREQUAL "kelvora-bench")
        list(APPEND found ${target})
      endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    if(subdirectories)
      kv_targets_built_into_bin(below ${subdirectories})
      list(APPEND found ${below})
    endif()
  endforeach()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()

kv_targets_built_into_bin(kv_installed_targets ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/data)
install(TARGETS ${kv_installed_targets}
        RUNTIME DESTINATION ${KV_INSTALL_PROGRAM_DIR}
        LIBRARY DESTINATION ${KV_INSTALL_PROGRAM_DIR})

foreach(folder IN LISTS KV_INSTALLED_DATA_FOLDERS)
  install(DIRECTORY ${KV_BIN_DIR}/${folder} DESTINATION ${KV_INSTALL_PROGRAM_DIR})
endforeach()

# A relative link, so that the tree can be moved or unpacked under another prefix.
set(kv_program_link ${CMAKE_BINARY_DIR}/install/kelvora)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
file(CREATE_LINK ../${KV_INSTALL_PROGRAM_DIR}/kelvora ${kv_program_link} SYMBOLIC)
install(FILES ${kv_program_link} DESTINATION bin)
