// The version of the French resource library, as its version resource gave
// it: the program's version, 5.1.0.0.
extern "C" __attribute__((visibility("default"))) const char* tabulofVersion() { return "5.1.0.0"; }
