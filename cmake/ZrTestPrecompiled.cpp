// The executable that compiles the tests' shared precompiled header; it does nothing else.
int main() { return 0; }
