#pragma once

#include <string>

namespace vizadivu {

// The function help panel's text ("？"): one line per function, each ended by CR LF.
std::string functionHelpText();
// The usage help panel's text (toolbar "ﾍﾙﾌﾟ"): lines ended by CR LF except the last, with
// an empty line after the fifth.
std::string usageHelpText();

} // namespace vizadivu
