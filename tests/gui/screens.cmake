# Tests of the screens windows.
add_window_test(tst_checkout)
add_window_test(tst_renew)
add_window_test(tst_checkin)
add_window_test(tst_checkoutreserve)
add_window_test(tst_checkinreserve)
add_window_test(tst_datechooser)
add_window_test(tst_checkindatechooser)
# The list of blocked patrons at both checkout screens, add-patron and start-up.
add_window_test(tst_blockedpatrons)
