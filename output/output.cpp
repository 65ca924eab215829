// The output library.
