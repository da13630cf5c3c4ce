# The page: the program built with emscripten for a browser (scripts/web.sh).
# The same libraries as the native build, but only what the dialogs and
# films need: no curses (the page's terminal instead), no window process
# (the canvas instead), no Cairo, no CLI11, no libhersheyfont (our reader of
# its font files instead, with the face packed into the program).

add_compile_options("SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/web_libcxx.h")

# A library from its folder without the sources named in the regular
# expression, which need what the page does not have (the window process,
# the terminal film, curses, CLI11, the measurement series).
function(tavi_page_library name folder excluded)
  tavi_library(${name} ${folder} ${ARGN})
  get_target_property(sources ${name} SOURCES)
  list(FILTER sources EXCLUDE REGEX "${excluded}")
  set_property(TARGET ${name} PROPERTY SOURCES ${sources})
endfunction()

tavi_library(tavi_clock platform/clock)
tavi_library(tavi_text platform/text)
tavi_library(tavi_hershey platform/hershey)
tavi_library(tavi_hershey_library platform/hershey_library tavi_hershey)
target_include_directories(tavi_hershey_library SYSTEM PUBLIC
                           ${PROJECT_SOURCE_DIR}/src/platform/hershey_library)
add_library(hersheyfont::hersheyfont ALIAS tavi_hershey_library)
tavi_library(tavi_window_link platform/window_link)
tavi_library(tavi_picture platform/picture tavi_text hersheyfont::hersheyfont)
tavi_library(tavi_display platform/display tavi_picture tavi_clock tavi_window_link)
tavi_library(tavi_film platform/film tavi_display tavi_picture tavi_clock)
tavi_library(tavi_tui platform/tui tavi_text)
tavi_library(tavi_page_terminal platform/page_terminal tavi_tui)
tavi_library(tavi_data data tavi_clock)
tavi_library(tavi_screen screen tavi_data tavi_film)
tavi_library(tavi_sorts sorts tavi_screen)
tavi_library(tavi_model model tavi_sorts tavi_clock)
tavi_library(tavi_ui ui tavi_model tavi_tui tavi_data)
tavi_library(tavi_race race tavi_model tavi_sorts tavi_screen tavi_film tavi_data tavi_clock)
# The dialog program's parts; the entries, the command line and the
# measurement series stay native.
tavi_page_library(
  tavi_app app
  "/(command_line|option_table|help_text|options_program|dialog_program|film_devices)\\.cpp$"
  tavi_ui tavi_model tavi_race tavi_sorts tavi_film tavi_tui)
tavi_library(tavi_web platform/web tavi_page_terminal tavi_tui tavi_clock tavi_display
             tavi_picture)

add_executable(tavi src/page/page_main.cpp)
target_link_libraries(tavi PRIVATE tavi_app tavi_web)
set(hershey_face /usr/share/hershey-fonts/futural.jhf)
target_link_options(tavi PRIVATE
  -sASYNCIFY
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
  -sENVIRONMENT=web
  "SHELL:--embed-file ${hershey_face}@${hershey_face}")
