#pragma once

#include <string>
#include <vector>

// Each subcommand takes the arguments after its name, prints its results to standard
// output (UTF-8, one result per line) and returns the exit status: 0, or 2 when the
// arguments are unusable.
using ProbeArguments = std::vector<std::string>;

int runFormat(const ProbeArguments& args);
int runRead(const ProbeArguments& args);
int runStr(const ProbeArguments& args);
int runNumber(const ProbeArguments& args);
int runDesk(const ProbeArguments& args);
int runFormula(const ProbeArguments& args);
int runDate(const ProbeArguments& args);
int runTape(const ProbeArguments& args);
int runTapeLayout(const ProbeArguments& args);
int runRing(const ProbeArguments& args);

// Prints a usage line to standard error and returns the status for unusable arguments.
int usageError(const std::string& usage);
