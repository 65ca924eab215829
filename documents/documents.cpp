// The documents library.
