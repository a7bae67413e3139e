// The yardstick of the start-up benchmark (startup_peer.cpp): the cheapest
// process this compiler makes, with the same flags as the game. It links the
// peers' libraries like every peer, and loads none of them, as nothing here
// calls them; startup_peer checks that it loads the C library alone.
int main() {}
