# Makes the default data set the tests share (CTest's fixture): the data kit
# writes it beside its place, and it is moved into place only when complete,
# so a test never sees half a set.
#   cmake -DDATAKIT=<brenmoor-datakit> -DOUT=<folder> -P make_default_set.cmake
file(REMOVE_RECURSE "${OUT}" "${OUT}.part")
execute_process(COMMAND "${DATAKIT}" default "${OUT}.part" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "brenmoor-datakit default failed (${rc})")
endif()
file(RENAME "${OUT}.part" "${OUT}")
