# Notice alarms, countdown and stopwatch.
vizadivu_core_library(vizadivu_timer_alarms
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/full_width_text.cpp
        ${CMAKE_CURRENT_LIST_DIR}/alarm_time_entry.cpp
        ${CMAKE_CURRENT_LIST_DIR}/notice_alarm.cpp
        ${CMAKE_CURRENT_LIST_DIR}/countdown.cpp
        ${CMAKE_CURRENT_LIST_DIR}/stopwatch.cpp
        ${CMAKE_CURRENT_LIST_DIR}/notice_alarm_bank.cpp
    DEPENDS vizadivu_timer_sound vizadivu_common
)
