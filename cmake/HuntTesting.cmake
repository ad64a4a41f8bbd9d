include(GoogleTest)

# Tests that start a program by its path (from a shell script or with posix_spawn) rather than
# as their own command carry the ctest label "by_path": in a cross build their program runs only
# where the kernel hands foreign programs to the emulator (binfmt_misc), so scripts/test-arm64
# leaves that label out elsewhere. A test whose command is the program's target name gets the
# emulator in front by CMake and needs no label.
set(HUNT_BY_PATH by_path)

# hunt_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS label...])
# One GoogleTest executable, its cases registered with ctest one by one.
function(hunt_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set(properties ENVIRONMENT "HUNT_ASSET_DIR=${PROJECT_SOURCE_DIR}/assets")
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
endfunction()

# hunt_fixture_assets(TARGET DIR GAME part... [FIXTURES folder])
# Assembles an asset folder DIR in the build tree for tests: the named parts of the game's assets
# (folders or files, by asset path: "sounds", "prefabs/music.yaml"), then a fixture folder copied
# over them. TARGET rebuilds it on every build.
function(hunt_fixture_assets target dir)
  cmake_parse_arguments(ARG "" "FIXTURES" "GAME" ${ARGN})
  set(commands COMMAND ${CMAKE_COMMAND} -E make_directory ${dir})
  foreach(part ${ARG_GAME})
    set(source ${PROJECT_SOURCE_DIR}/assets/${part})
    if(IS_DIRECTORY ${source})
      list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_directory ${source} ${dir}/${part})
    else()
      get_filename_component(folder ${dir}/${part} DIRECTORY)
      list(APPEND commands COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                           COMMAND ${CMAKE_COMMAND} -E copy ${source} ${folder})
    endif()
  endforeach()
  if(ARG_FIXTURES)
    list(APPEND commands COMMAND ${CMAKE_COMMAND} -E copy_directory ${ARG_FIXTURES} ${dir})
  endif()
  add_custom_target(${target} ALL ${commands} COMMENT "Assembling the asset folder ${dir}")
endfunction()

# hunt_add_gles_run(NAME): registers the cases of the render test NAME a second time, prefixed
# "gles.", to draw in an OpenGL ES 3.0 context (HUNT_GL_API=es, read by tests/render/gl_api.h).
function(hunt_add_gles_run name)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_PREFIX "gles."
    PROPERTIES ENVIRONMENT "HUNT_ASSET_DIR=${PROJECT_SOURCE_DIR}/assets;HUNT_GL_API=es")
endfunction()
