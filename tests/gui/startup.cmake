# Tests of the startup windows.
add_app_test(tst_startup tst_startup.cpp GUI)
add_app_test(tst_chooser tst_chooser.cpp GUI)
add_app_test(tst_settingedit tst_settingedit.cpp GUI)
add_app_test(tst_editlist tst_editlist.cpp GUI)

# Starts the real program as a separate process, so it needs the executable built first.
add_app_test(tst_instance tst_instance.cpp)
target_compile_definitions(tst_instance PRIVATE
    BRENLOWICK_EXECUTABLE="$<TARGET_FILE:brenlowick>")
add_dependencies(tst_instance brenlowick)
