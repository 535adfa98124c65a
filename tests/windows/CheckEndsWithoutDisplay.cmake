# cmake -DWINE=<Wine loader> -DPROGRAM=<path to fendrel.exe> -DFOLDER=<scratch folder> -P CheckEndsWithoutDisplay.cmake
#
# fendrel.exe where no window can be made (Wine without a display): it ends with 1 at once instead
# of waiting unseen for messages to a window it does not have.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
execute_process(COMMAND ${WINE} ${PROGRAM} WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE status TIMEOUT 60)
file(REMOVE_RECURSE ${FOLDER})
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "fendrel.exe without a display ended with '${status}' instead of 1")
endif()
