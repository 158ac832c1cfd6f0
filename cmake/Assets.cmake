# The target `assets` bakes and copies the shipped files into assets/ beside the executables.
# The library `kivor_embedded` holds the files that are compiled into the program.
include(${CMAKE_CURRENT_LIST_DIR}/Embed.cmake)

set(ASSET_SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)

# bake_group(GROUP TARGET_FOLDER LIST): bakes each atlas of assets/art/GROUP and adds the results to the list.
function(bake_group group target_folder list)
    file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true ${ASSET_SOURCES}/art/${group}/*)
    foreach(folder ${folders})
        cmake_path(GET folder FILENAME atlas)
        set(target ${target_folder}/${atlas})
        set(depfile ${CMAKE_BINARY_DIR}/CMakeFiles/${group}-${atlas}.d)
        file(GLOB lists CONFIGURE_DEPENDS ${folder}/*.xml)
        # The font and SVG libraries keep their caches until exit, which the leak checker would hold against them.
        add_custom_command(OUTPUT ${target}.png ${target}.xml
            COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:kivor-baker> ${folder} ${target} ${depfile}
            DEPENDS kivor-baker ${lists}
            DEPFILE ${depfile}
            COMMENT "Baking ${group}/${atlas}"
            VERBATIM)
        list(APPEND ${list} ${target}.png ${target}.xml)
    endforeach()
    set(${list} ${${list}} PARENT_SCOPE)
endfunction()

foreach(group preloader interface character clips)
    bake_group(${group} ${ASSETS_DIR}/atlas/${group} shipped)
endforeach()

file(GLOB copies CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCES}
    ${ASSET_SOURCES}/config/*.xml ${ASSET_SOURCES}/lang/*.xml ${ASSET_SOURCES}/sounds/*.mp3)
foreach(file ${copies})
    add_custom_command(OUTPUT ${ASSETS_DIR}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy ${ASSET_SOURCES}/${file} ${ASSETS_DIR}/${file}
        DEPENDS ${ASSET_SOURCES}/${file}
        COMMENT "Copying ${file}"
        VERBATIM)
    list(APPEND shipped ${ASSETS_DIR}/${file})
endforeach()
add_custom_target(assets DEPENDS ${shipped})

set(embedded ${ASSET_SOURCES}/rhymes.txt)
bake_group(embedded ${CMAKE_BINARY_DIR}/embedded embedded)

file(GLOB_RECURSE installed_fonts /usr/share/fonts/*.ttf /usr/local/share/fonts/*.ttf)
foreach(font
        Roboto-Black Roboto-BlackItalic Roboto-Medium Roboto-MediumItalic Roboto-Bold Roboto-BoldItalic
        RobotoCondensed-Regular RobotoCondensed-Italic RobotoCondensed-Bold RobotoCondensed-BoldItalic
        LiberationSans-Regular LiberationSans-Italic LiberationSans-Bold LiberationSans-BoldItalic)
    set(matches ${installed_fonts})
    list(FILTER matches INCLUDE REGEX "/${font}\\.ttf$")
    if(NOT matches)
        message(FATAL_ERROR "The font ${font}.ttf is not installed (fonts-roboto-unhinted, fonts-liberation)")
    endif()
    list(GET matches 0 file)
    list(APPEND embedded ${file})
endforeach()

embed_files(${CMAKE_BINARY_DIR}/embedded/Embedded.cpp ${embedded})
add_library(kivor_embedded STATIC ${CMAKE_BINARY_DIR}/embedded/Embedded.cpp)
target_include_directories(kivor_embedded PRIVATE ${PROJECT_SOURCE_DIR}/src)
