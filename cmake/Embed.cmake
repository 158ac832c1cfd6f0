# embed_files(SOURCE FILE...): writes the C++ source that compiles the files into the program and defines
# platform::embeddedFile. The assembler reads them, so even large ones cost no compile time.
function(embed_files source)
    set(DEFINITIONS "")
    set(ENTRIES "")
    foreach(file ${ARGN})
        cmake_path(GET file FILENAME name)
        string(MAKE_C_IDENTIFIER "kivor_${name}" symbol)
        string(APPEND DEFINITIONS "EMBED(${symbol}, \"${file}\")\n")
        string(APPEND ENTRIES "    if (name == \"${name}\") return {${symbol}, ${symbol}_end};\n")
    endforeach()
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Embedded.cpp.in ${source} @ONLY)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${ARGN}")
endfunction()
