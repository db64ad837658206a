/*
 * Keeps the five entry eras, newest first, and finds one by its letter with a linear scan.
 */
#include "date/entry_eras.h"

#include <array>

namespace vizadivu {
namespace {

// Only 令和 has no last date and empty beyond-last messages. For the other eras, the last value is a
// six-digit era date checked against the entry.
constexpr std::array<EntryEra, 5> kEntryEras{{
    {'R', 20180000, std::nullopt, "R+６ｹﾀで！　例：R010520", "", ""},
    {'H', 19880000, 310430, "H+６ｹﾀで！　例：H110120", "平成はH310430までです！　例：R110120",
     "R+６ｹﾀで！　例：R010520"},
    {'S', 19250000, 640107, "S+６ｹﾀで！　例：H110120", "H+６ｹﾀで！　例：H110120",
     "H+６ｹﾀで！　例：H110120"},
    {'T', 19110000, 151224, "T+６ｹﾀで！　例：H110120", "S+６ｹﾀで！　例：H110120",
     "S+６ｹﾀで！　例：H110120"},
    {'M', 18670000, 450729, "M+６ｹﾀで！　例：H110120", "T+６ｹﾀで！　例：H110120",
     "T+６ｹﾀで！　例：H110120"},
}};

} // namespace

std::optional<EntryEra> findEntryEra(std::string_view character) {
    for (const EntryEra& era : kEntryEras) {
        // Only a one-byte character can match, so a full-width letter finds no era. The comparison
        // is case-sensitive.
        if (character.size() == 1 && character[0] == era.letter) {
            return era;
        }
    }
    return std::nullopt;
}

} // namespace vizadivu
