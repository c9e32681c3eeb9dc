# Tests of the screens windows.

# A window test reaches the window's controls through the classes uic generated for the
# .ui files, which live in the GUI library's build folder.
function(add_screen_test name)
    add_app_test(${name} ${name}.cpp GUI)
    target_include_directories(${name} PRIVATE
        $<TARGET_PROPERTY:brenlowick_gui,BINARY_DIR>/brenlowick_gui_autogen/include)
    # Those headers are the library's; the test generates none of its own.
    set_target_properties(${name} PROPERTIES AUTOUIC OFF)
    add_dependencies(${name} brenlowick_gui)
endfunction()

add_screen_test(tst_checkout)
add_screen_test(tst_renew)
add_screen_test(tst_checkin)
add_screen_test(tst_checkoutreserve)
add_screen_test(tst_checkinreserve)
add_screen_test(tst_datechooser)
add_screen_test(tst_checkindatechooser)
