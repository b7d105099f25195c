# The `sounds` target: every score in assets/music and every file of recipes in assets/sounds, rendered into build/sounds.
find_file(SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)
set(renderer ${PROJECT_SOURCE_DIR}/scripts/render-sound.sh)

file(GLOB soundSources CONFIGURE_DEPENDS assets/music/*.abc assets/sounds/*.sh)
foreach(source IN LISTS soundSources)
    cmake_path(GET source FILENAME name)
    set(stamp ${PROJECT_BINARY_DIR}/sounds/.${name}.done)
    add_custom_command(OUTPUT ${stamp}
                       COMMAND ${renderer} ${source} ${PROJECT_BINARY_DIR}/sounds ${SOUNDFONT}
                       COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                       DEPENDS ${source} ${renderer}
                       COMMENT "Rendering ${name}" VERBATIM)
    list(APPEND soundStamps ${stamp})
endforeach()
add_custom_target(sounds ALL DEPENDS ${soundStamps})
