// The window backend.
