# How the test programs are built: fast to compile, with precompiled headers, and grouped by tier.

# Every test program, and every owner of a precompiled header, compiles with these options: a
# reused header must be made with the same flags as its users.
function(fendrel_test_options target)
  fendrel_warnings(${target})
  # Optimised trees keep their optimisation for the code under test, not for the tests.
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O0>)
  if(NOT WIN32)
    # What Qt asks of the code that uses it, so programs with and without Qt share a header.
    target_compile_options(${target} PRIVATE -fPIC)
  endif()
  if(FENDREL_CCACHE_IN_USE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# Two precompiled headers, each made once by a tiny program of its own and reused by the test
# programs: GoogleTest with the standard library, and that with Qt's widgets for the programs that
# use them.
set(plain_headers <gtest/gtest.h> <filesystem> <fstream> <functional> <string> <vector>)
set(widget_headers ${plain_headers}
  <QAbstractButton> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QLabel> <QLineEdit>
  <QPlainTextEdit> <QPushButton> <QString> <QTemporaryDir> <QTimer> <QWidget>)
set(header_owners_folder ${CMAKE_CURRENT_BINARY_DIR}/precompiled_headers)
file(CONFIGURE OUTPUT ${header_owners_folder}/main.cpp CONTENT "int main() { return 0; }\n")

function(fendrel_header_owner name)
  cmake_parse_arguments(O "" "" "HEADERS;LIBS" ${ARGN})
  add_executable(${name} ${header_owners_folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${O_LIBS})
  target_precompile_headers(${name} PRIVATE ${O_HEADERS})
  fendrel_test_options(${name})
endfunction()

fendrel_header_owner(test_headers_plain HEADERS ${plain_headers} LIBS GTest::gtest)
if(FENDREL_BUILD_GUI)
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  fendrel_header_owner(test_headers_widgets HEADERS ${widget_headers} LIBS GTest::gtest Qt6::Widgets)
endif()

# fendrel_links_to(<target> <library> <result>): whether target uses library, itself or through
# what it links.
function(fendrel_links_to target library result)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current STREQUAL library)
      set(${result} ON PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${current} OR current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(libraries ${current} ${property})
      if(libraries)
        list(APPEND pending ${libraries})
      endif()
    endforeach()
  endwhile()
  set(${result} OFF PARENT_SCOPE)
endfunction()

# fendrel_tier_program(<target> <tier>): target is needed by the tests of a tier (a CTest label).
# Each tier gets a target that builds what it needs: tier_unit, tier_gui...
function(fendrel_tier_program target tier)
  if(NOT TARGET tier_${tier})
    add_custom_target(tier_${tier})
  endif()
  add_dependencies(tier_${tier} ${target})
endfunction()

# fendrel_test_program(<target> <tier>): a GoogleTest program of a tier.
function(fendrel_test_program target tier)
  fendrel_test_options(${target})
  fendrel_tier_program(${target} ${tier})
  set_property(GLOBAL APPEND PROPERTY FENDREL_TEST_PROGRAMS ${target})
endfunction()

# Called once every test program is known: each reuses the header that fits what it links.
function(fendrel_share_precompiled_headers)
  get_property(programs GLOBAL PROPERTY FENDREL_TEST_PROGRAMS)
  foreach(program IN LISTS programs)
    fendrel_links_to(${program} Qt6::Widgets uses_widgets)
    if(uses_widgets)
      target_precompile_headers(${program} REUSE_FROM test_headers_widgets)
    else()
      target_precompile_headers(${program} REUSE_FROM test_headers_plain)
    endif()
    # The headers are C++; a C file (the version note) compiles without them.
    get_target_property(sources ${program} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.c$")
    if(sources)
      set_source_files_properties(${sources} TARGET_DIRECTORY ${program} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
