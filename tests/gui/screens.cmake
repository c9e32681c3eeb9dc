# Tests of the screens windows.
