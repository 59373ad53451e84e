// Not yet built: the program exists so that its name is fixed.
int main() { return 0; }
