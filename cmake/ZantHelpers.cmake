# Adds each named sub-folder that has a CMakeLists.txt of its own, so that a
# new area of the project joins the build by adding its folder alone.
function(zant_add_subdirs)
    foreach(dir IN LISTS ARGN)
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
            add_subdirectory(${dir})
        endif()
    endforeach()
endfunction()
