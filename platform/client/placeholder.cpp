// Returns 0 and neither reads nor changes any state.
int placeholder_client() { return 0; }
