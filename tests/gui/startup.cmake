# Tests of the startup windows.
