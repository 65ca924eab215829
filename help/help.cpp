// The help library.
