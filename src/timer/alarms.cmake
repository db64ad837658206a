# Notice alarms, countdown and stopwatch.
vizadivu_core_library(vizadivu_timer_alarms
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/alarm_time_entry.cpp
        ${CMAKE_CURRENT_LIST_DIR}/notice_alarm.cpp
        ${CMAKE_CURRENT_LIST_DIR}/countdown.cpp
        ${CMAKE_CURRENT_LIST_DIR}/stopwatch.cpp
        ${CMAKE_CURRENT_LIST_DIR}/notice_alarm_bank.cpp
    DEPENDS vizadivu_timer_sound vizadivu_common
)

# Their windows.
vizadivu_window_library(vizadivu_timer_alarms_ui
    SOURCES
        ${CMAKE_CURRENT_LIST_DIR}/second_ticker.cpp
        ${CMAKE_CURRENT_LIST_DIR}/timer_window_kit.cpp
        ${CMAKE_CURRENT_LIST_DIR}/fitting_label.cpp
        ${CMAKE_CURRENT_LIST_DIR}/desktop_notifier.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tm1_window.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tm1_controls.cpp
        ${CMAKE_CURRENT_LIST_DIR}/tm2_window.cpp
        ${CMAKE_CURRENT_LIST_DIR}/stopw_window.cpp
    DEPENDS vizadivu_timer_alarms vizadivu_shell_ui Qt6::DBus
)
