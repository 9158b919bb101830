#pragma once
// One run of gridcharge: the backend the options ask for, the scene, the frame loop, and the
// screenshot at the end.
#include "Options.h"

// Throws UsageError for a bad script, std::runtime_error for anything else that stops the run.
void RunProgram(const Options& options);
