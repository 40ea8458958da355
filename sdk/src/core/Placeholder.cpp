// Replaced by the library core.
