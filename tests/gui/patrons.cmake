# Tests of the patrons windows.
