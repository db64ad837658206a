# Tests of notice alarms, countdown and stopwatch.
vizadivu_test(timer_alarms_tests
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/alarm_time_entry_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/notice_alarm_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/countdown_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/stopwatch_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/notice_alarm_bank_test.cpp
    DEPENDS vizadivu_timer_alarms
)

vizadivu_test(timer_alarms_ui_tests QT
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/tm1_window_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tm2_window_test.cpp
        ${CMAKE_CURRENT_LIST_DIR}/stopw_window_test.cpp
    DEPENDS vizadivu_timer_alarms_ui
)

vizadivu_fuzz_test(timer_entry_fuzz ${CMAKE_CURRENT_LIST_DIR}/timer_entry_fuzz.cpp 20000
    DEPENDS vizadivu_timer_alarms vizadivu_timer_sound vizadivu_common)
