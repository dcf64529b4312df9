#pragma once
namespace heft::app {
// The heft executable's entry point; returns the process exit code.
int Main(int argc, char** argv);
}  // namespace heft::app
