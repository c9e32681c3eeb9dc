# Tests of the patrons windows.
add_window_test(tst_createuser)
