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
