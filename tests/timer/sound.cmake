# Tests of sound sources, durations, ring loops, menu and clocks.
vizadivu_test(timer_sound_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/sound_table_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/alarm_durations_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ring_loop_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/clock_display_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/sound_source_form_test.cpp
    DEPENDS vizadivu_timer_sound
)

vizadivu_test(timer_sound_ui_tests QT
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/menu_window_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/ongen_window_test.cpp
    DEPENDS vizadivu_timer_sound_ui
)

vizadivu_fuzz_test(timer_sound_files_fuzz ${CMAKE_CURRENT_LIST_DIR}/sound_files_fuzz.cpp 1000
    DEPENDS vizadivu_timer_sound vizadivu_common)
