/*
 * Program entry point; passes the arguments on and returns the exit code.
 */
#include "app/App.h"

int main(int argc, char** argv) { return heft::app::Main(argc, argv); }
