#pragma once

#include <string>
#include <string_view>

namespace vizadivu {

// Folds the full-width digits, "．", "：", the minus signs "－" and "−" and the ideographic
// space that Japanese input methods type into their ASCII forms; everything else is kept
// as it is.
std::string foldFullWidth(std::string_view text);

} // namespace vizadivu
