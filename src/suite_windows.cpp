/*
 * Binds each window name to a factory that builds the window from the application context, so the
 * navigator can create any window by name. Windows that keep values between visits get references
 * to the matching members of ToolValues, which therefore must outlive every window these factories
 * make.
 */
#include "suite_windows.h"

#include "calc/vizadivu_window.h"
#include "date/hizuke_window.h"
#include "formula/suusiki_window.h"
#include "shell/navigator.h"
#include "tape/kasan_window.h"
#include "timer/big_window.h"
#include "timer/menu_window.h"
#include "timer/ongen_window.h"
#include "timer/stopw_window.h"
#include "timer/tm1_window.h"
#include "timer/tm2_window.h"

namespace vizadivu {

void registerSuiteWindows(Navigator& navigator, ToolValues& values) {
    DeskSharedState& desk = values.desk;
    DeskRoll& deskRoll = values.deskRoll;
    TimerSharedState& timer = values.timer;
    TapeMemory& tape = values.tape;
    // The calculator window alone receives both desk values.
    navigator.registerWindow("VIZadivu", [&desk, &deskRoll](AppContext& context) {
        return new VIZadivu(context, desk, deskRoll);
    });
    // HIZUKE, SUUSIKI and STOPW take only the context, so nothing of theirs is kept in ToolValues.
    navigator.registerWindow("HIZUKE", [](AppContext& context) { return new HIZUKE(context); });
    navigator.registerWindow("SUUSIKI", [](AppContext& context) { return new SUUSIKI(context); });
    // The adding machine gets the run-long TapeMemory, which is where its value list and file flag
    // survive between visits.
    navigator.registerWindow("KASAN",
                             [&tape](AppContext& context) { return new KASAN(context, tape); });
    // TM1, TM2, MENU, BIG and ONGEN all receive the same TimerSharedState object.
    navigator.registerWindow("TM1",
                             [&timer](AppContext& context) { return new TM1(context, timer); });
    navigator.registerWindow("TM2",
                             [&timer](AppContext& context) { return new TM2(context, timer); });
    navigator.registerWindow("STOPW", [](AppContext& context) { return new STOPW(context); });
    navigator.registerWindow("MENU",
                             [&timer](AppContext& context) { return new MENU(context, timer); });
    navigator.registerWindow("BIG",
                             [&timer](AppContext& context) { return new BIG(context, timer); });
    navigator.registerWindow("ONGEN",
                             [&timer](AppContext& context) { return new ONGEN(context, timer); });
}

} // namespace vizadivu
