// Defines one function that returns 0 and touches no state.
int placeholder_bson() { return 0; }
