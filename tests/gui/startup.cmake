# Tests of the startup windows.
add_window_test(tst_startup)
add_window_test(tst_chooser)
add_window_test(tst_settingedit)
add_window_test(tst_editlist)

# Starts the real program as a separate process, so it needs the executable built first.
add_app_test(tst_instance tst_instance.cpp)
target_compile_definitions(tst_instance PRIVATE
    BRENLOWICK_EXECUTABLE="$<TARGET_FILE:brenlowick>"
    BRENLOWICK_WINDOW_PLATFORM="${test_window_platform}")
add_dependencies(tst_instance brenlowick)
