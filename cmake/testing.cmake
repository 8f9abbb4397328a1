find_package(GTest REQUIRED)
include(GoogleTest)
enable_testing()

# The game without a window and the pretend player, which the tools and the tests share.
find_sources(harness_sources tools/harness)
add_library(harness STATIC ${harness_sources})
target_include_directories(harness PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(harness PUBLIC scenes)
use_precompiled_headers(harness)

add_program(preview tools/preview engine)
add_program(playthrough tools/playthrough harness)
add_program(benchmark tools/benchmark harness)

# Every model, pose and picture drawn as the one who looks at them draws them.
if(TARGET preview)
  add_test(NAME preview.all COMMAND preview --all ${CMAKE_BINARY_DIR}/preview_all)
  set_tests_properties(preview.all PROPERTIES TIMEOUT 300)
endif()

# Each route played on both devices: on the desktop as it stands, on a handheld restless, in Indonesian and with another
# seed, so that the two runs meet different side choices.
set(playthrough_routes ending-1 ending-2 ending-3 ending-4 demo scenario-6 ending-5 day-103 ending-6 whole-game checkpoints)
if(TARGET playthrough)
  foreach(route IN LISTS playthrough_routes)
    add_test(NAME playthrough.${route}.desktop COMMAND playthrough ${route} --device desktop --seed 1)
    add_test(NAME playthrough.${route}.handheld
             COMMAND playthrough ${route} --device handheld --language 0 --seed 2 --restless)
    set_tests_properties(playthrough.${route}.desktop playthrough.${route}.handheld PROPERTIES TIMEOUT 900
                         ENVIRONMENT LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/leak_suppressions.txt:print_suppressions=0)
  endforeach()
endif()

# The game installed under a prefix of its own. A build on another build's data has none of its own to install.
if(NOT BAKED_DATA)
  add_test(NAME install.prefix COMMAND ${CMAKE_COMMAND} -D build=${CMAKE_BINARY_DIR} -D prefix=${CMAKE_BINARY_DIR}/installed
                                       -P ${PROJECT_SOURCE_DIR}/cmake/check_install.cmake)
endif()

# The real game played as a player plays it, which the story, world and phone tests share.
find_sources(game_fixture_sources tests/fixture)
add_library(game_fixture STATIC ${game_fixture_sources})
target_include_directories(game_fixture PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(game_fixture PUBLIC harness GTest::gtest)
use_precompiled_headers(game_fixture)

# The restless hands from the checkpoints of a few seeds, on each device.
if(TARGET playthrough)
  foreach(seed IN ITEMS 1 2 3)
    foreach(device IN ITEMS desktop handheld)
      add_test(NAME playthrough.monkey.${device}.${seed} COMMAND playthrough monkey --device ${device} --seed ${seed})
      set_tests_properties(playthrough.monkey.${device}.${seed} PROPERTIES TIMEOUT 900
                           ENVIRONMENT LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/leak_suppressions.txt:print_suppressions=0)
    endforeach()
  endforeach()
endif()

set(tools_test_libraries bakers)
set(story_test_libraries game_fixture)
set(world_test_libraries game_fixture)
set(phone_test_libraries game_fixture)
# The real window's test reads the screen of its own display server.
find_package(X11)
set(test_folders engine story dialog world phone frontend scenes tools)
if(X11_FOUND)
  list(APPEND test_folders window)
  set(window_test_libraries X11::X11)
endif()
foreach(folder IN LISTS test_folders)
  add_program(${folder}_tests tests/${folder} harness ${${folder}_test_libraries} GTest::gtest_main)
  if(TARGET ${folder}_tests)
    gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600
                         ENVIRONMENT LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/leak_suppressions.txt:print_suppressions=0)
  endif()
endforeach()

# The pretend player and the pieces of routes that its tests play are tested on the real house.
if(TARGET tools_tests)
  target_sources(tools_tests PRIVATE ${PROJECT_SOURCE_DIR}/tools/playthrough/player.cpp
                                     ${PROJECT_SOURCE_DIR}/tools/playthrough/player_feet.cpp
                                     ${PROJECT_SOURCE_DIR}/tools/playthrough/player_hands.cpp
                                     ${PROJECT_SOURCE_DIR}/tools/playthrough/player_intentions.cpp
                                     ${PROJECT_SOURCE_DIR}/tools/playthrough/player_record.cpp
                                     ${PROJECT_SOURCE_DIR}/tools/playthrough/player_screen.cpp
                                     ${PROJECT_SOURCE_DIR}/tools/playthrough/route_steps.cpp)
endif()
