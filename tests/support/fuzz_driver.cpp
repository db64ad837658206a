// Runs a libFuzzer-style target on a fixed number of generated inputs, so that ctest can
// fuzz for a bounded time with an ordinary compiler. Usage: target RUNS [FILE...]; given
// files, each is run once instead (to replay a finding).
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// Pieces that make generated inputs look like what users type: digits, operators,
// function names, dates, Japanese text and raw bytes.
const std::vector<std::string> kPieces = {
    "0",    "1",     "2",       "5",    "9",    ".",    ",",    "+",    "-",       "*",    "/",
    "^",    "(",     ")",       " ",    "\t",   "\n",   "\r",   "\"",   "e",       "E",    "A",
    "B",    "Z",     "Pi",      "Sin(", "Cos(", "Tan(", "Sqr(", "Abs(", "Log(",    "Exp(", "Int(",
    "Fix(", "Atn(",  "R",       "H",    "S",    "T",    "M",    "**",   "クリア",  "１",   "日",
    "9999", "1E308", "-1e-308", ":",    "00",   "99",   "\xff", "\x80", "\x82\xa0"};

std::string generate(std::mt19937& random) {
    std::uniform_int_distribution<int> length(0, 80);
    std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string input;
    const int count = length(random);
    for (int i = 0; i < count; ++i) {
        if (random() % 16 == 0) {
            input += static_cast<char>(byte(random));
        } else {
            input += kPieces[piece(random)];
        }
    }
    return input;
}

void run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        for (int i = 2; i < argc; ++i) {
            std::ifstream file(argv[i], std::ios::binary);
            std::stringstream content;
            content << file.rdbuf();
            run(content.str());
        }
        return 0;
    }
    const long runs = argc > 1 ? std::atol(argv[1]) : 10000;
    std::mt19937 random(20261212);
    for (long i = 0; i < runs; ++i) {
        run(generate(random));
    }
    std::cout << runs << " inputs run without a finding\n";
    return 0;
}
