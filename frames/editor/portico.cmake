# The modify-bar option's tests build their schedules with the elevation
# tests' frame and read the output tests' devices.
if(VELK_TESTS AND TARGET frames_editor_opmodarm_test)
  target_include_directories(frames_editor_opmodarm_test PRIVATE ${PROJECT_SOURCE_DIR}/output/tests
                             ${PROJECT_SOURCE_DIR}/frames/alzado/tests)
endif()
