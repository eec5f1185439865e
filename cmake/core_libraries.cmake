# The core every front end shares, in standard C++ alone: the rules, the high
# scores, the sound check, the windows' tables and the driver of play. Every
# platform's build starts with it.
add_subdirectory(rules)
add_subdirectory(scores)
add_subdirectory(sound)
add_subdirectory(forms)
add_subdirectory(play)
set(KEVORA_CORE_LIBRARIES kevora_rules kevora_scores kevora_sound kevora_forms kevora_play)
# The folders the portability check compiles with the other front ends' compilers.
set(KEVORA_CORE_FOLDERS rules scores sound forms play)

# The sound files every build puts beside the game, read from the core's table of
# effects (each `case` returns its file), so that an effect's file follows it into
# every package and the site. The build is configured again when the table changes.
set(sound_table ${PROJECT_SOURCE_DIR}/forms/sound_files.cpp)
file(STRINGS ${sound_table} sound_lines REGEX "return \"[^\"]+\\.wav\";")
set(KEVORA_SOUND_FILES)
foreach(line IN LISTS sound_lines)
    string(REGEX REPLACE ".*return \"([^\"]+\\.wav)\";.*" "\\1" sound_file "${line}")
    list(APPEND KEVORA_SOUND_FILES ${sound_file})
endforeach()
if(NOT KEVORA_SOUND_FILES)
    message(FATAL_ERROR "no sound files found in ${sound_table}")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sound_table})
list(TRANSFORM KEVORA_SOUND_FILES PREPEND ${PROJECT_SOURCE_DIR}/assets/ OUTPUT_VARIABLE KEVORA_SOUND_ASSETS)
