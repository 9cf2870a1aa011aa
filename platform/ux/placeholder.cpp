// Does nothing but return 0, without input or state.
int placeholder_ux() { return 0; }
