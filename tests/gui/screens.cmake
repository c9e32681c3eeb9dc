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
# A log drive that stops answering: the window waits without freezing. The hanging drive is a
# FUSE file system (support/hangfs.py), which needs root and /dev/fuse; without them those rows
# are skipped.
add_window_test(tst_drivewait)
target_compile_definitions(tst_drivewait PRIVATE
    HANGFS_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/support/hangfs.py")
set_property(TEST tst_drivewait APPEND PROPERTY LABELS root)
