# Sound sources, alarm durations, ring loops, timer menu and clocks.
vizadivu_core_library(vizadivu_timer_sound
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/sound_table.cpp
        ${CMAKE_CURRENT_LIST_DIR}/alarm_durations.cpp
        ${CMAKE_CURRENT_LIST_DIR}/duration_choices.cpp
        ${CMAKE_CURRENT_LIST_DIR}/notice_ring_loop.cpp
        ${CMAKE_CURRENT_LIST_DIR}/countdown_ring_loop.cpp
        ${CMAKE_CURRENT_LIST_DIR}/clock_display.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sound_source_form.cpp
    DEPENDS vizadivu_common
)

# Their windows: the sound sources, the timer menu and the large clock.
vizadivu_window_library(vizadivu_timer_sound_ui
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/ongen_window.cpp
        ${CMAKE_CURRENT_LIST_DIR}/menu_window.cpp
        ${CMAKE_CURRENT_LIST_DIR}/big_window.cpp
    DEPENDS vizadivu_timer_sound vizadivu_timer_alarms_ui vizadivu_shell_ui
)
