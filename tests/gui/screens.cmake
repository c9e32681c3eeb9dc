# Tests of the screens windows. What the five scanning screens do alike is tested once, for
# each of them, in tst_scanningscreens; checkout, renew and check-in keep what is their own in
# their own files (the two reserve screens have nothing of their own).
add_window_test(tst_scanningscreens)
add_window_test(tst_checkout)
add_window_test(tst_renew)
add_window_test(tst_checkin)
add_window_test(tst_datechooser)
add_window_test(tst_checkindatechooser)
# The list of blocked patrons at both checkout screens, add-patron and start-up.
add_window_test(tst_blockedpatrons)
