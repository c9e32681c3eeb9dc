# Tests of the patrons windows.

add_app_test(tst_createuser tst_createuser.cpp GUI)
target_include_directories(tst_createuser PRIVATE
    $<TARGET_PROPERTY:brenlowick_gui,BINARY_DIR>/brenlowick_gui_autogen/include)
set_target_properties(tst_createuser PROPERTIES AUTOUIC OFF)
add_dependencies(tst_createuser brenlowick_gui)
