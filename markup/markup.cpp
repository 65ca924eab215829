// The markup library.
