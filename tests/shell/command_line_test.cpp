/*
 * readCommandLine takes the arguments and a version and answers with an exit status and the texts
 * for standard output and standard error. Help and version answer with status 0. Qt's own options,
 * or none at all, pass silently so the program starts. Anything else ends with status 2.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace vizadivu {
namespace {

TEST(CommandLine, HelpAndVersionAnswerAtOnceWithTheVersion) {
    for (const char* option : {"--help", "-h", "--version", "-v"}) {
        const CommandLineAnswer answer = readCommandLine({"vizadivu", option}, "2.0");
        EXPECT_EQ(answer.exitStatus, 0) << option;
        EXPECT_NE(answer.standardOutput.find("VO電卓DX"), std::string::npos) << option;
        EXPECT_NE(answer.standardOutput.find("2.0"), std::string::npos) << option;
        EXPECT_TRUE(answer.standardError.empty()) << option;
    }
    const std::string help = readCommandLine({"vizadivu", "--help"}, "2.0").standardOutput;
    EXPECT_NE(help.find("使い方: vizadivu"), std::string::npos);
    EXPECT_NE(help.find("--version"), std::string::npos);
}

TEST(CommandLine, QtsOwnOptionsAndNoneStartTheProgram) {
    // Both -style=fusion and -style fusion pass, as do value-less options such as -reverse and
    // --sync; -platform=wayland and a lone -platform are refused in the next test.
    const std::vector<std::vector<std::string>> commandLines = {
        {"vizadivu"},
        {"vizadivu", "-platform", "wayland"},
        {"vizadivu", "--platform", "offscreen", "-reverse"},
        {"vizadivu", "-style=fusion", "-qwindowgeometry", "400x300+10+10"},
        {"vizadivu", "-style", "fusion", "--sync"},
    };
    for (const auto& arguments : commandLines) {
        const CommandLineAnswer answer = readCommandLine(arguments, "2.0");
        EXPECT_FALSE(answer.exitStatus) << arguments.back();
        EXPECT_TRUE(answer.standardOutput.empty() && answer.standardError.empty());
    }
}

TEST(CommandLine, WhatItDoesNotKnowEndsWithStatusTwoAndAShortMessage) {
    struct Case {
        std::vector<std::string> arguments;
        const char* named;
    };
    // The first unknown argument is named even when --help follows it; a bare -- and a plain file
    // name are refused too.
    const Case cases[] = {
        {{"vizadivu", "--frobnicate"}, "「--frobnicate」"},
        {{"vizadivu", "-x", "--help"}, "「-x」"},
        {{"vizadivu", "--"}, "「--」"},
        {{"vizadivu", "-platform=wayland"}, "「-platform=wayland」"},
        {{"vizadivu", "notes.txt"}, "「notes.txt」"},
        {{"vizadivu", "-platform"}, "「-platform」"},
    };
    for (const Case& c : cases) {
        const CommandLineAnswer answer = readCommandLine(c.arguments, "2.0");
        EXPECT_EQ(answer.exitStatus, 2) << c.named;
        EXPECT_TRUE(answer.standardOutput.empty()) << c.named;
        // The message quotes the argument in 「」 brackets, carries a full-width exclamation mark
        // and points to vizadivu --help.
        EXPECT_NE(answer.standardError.find(c.named), std::string::npos) << answer.standardError;
        EXPECT_NE(answer.standardError.find("！"), std::string::npos) << c.named;
        EXPECT_NE(answer.standardError.find("vizadivu --help"), std::string::npos) << c.named;
    }
}

} // namespace
} // namespace vizadivu
