# The pet's voice lines: every sentence of assets/data/Messages.json spoken by espeak-ng and shaped by sox
# (tools/voice_lines.py, recipe assets/voice/voice.json) into <build>/assets/sounds/voice/<shade>/<line>.wav.
# Configuring writes one text file per entry under <build>/voice-lines, rewriting only the entries whose
# text changed; each entry's WAVs depend on its text file and the recipe, so a build redoes only changed
# entries.
# Included by Assets.cmake before the lumi_assets target is made.

find_program(LUMI_ESPEAK espeak-ng)
if(NOT LUMI_ESPEAK)
    message(FATAL_ERROR "espeak-ng not found: install the package espeak-ng")
endif()

set(LUMI_VOICE_TOOL ${CMAKE_SOURCE_DIR}/tools/voice_lines.py)
set(LUMI_VOICE_RECIPE ${LUMI_ASSETS_SOURCE_DIR}/voice/voice.json)
set(LUMI_MESSAGES ${LUMI_ASSETS_SOURCE_DIR}/data/Messages.json)
set(LUMI_VOICE_LINES_DIR ${CMAKE_BINARY_DIR}/voice-lines)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${LUMI_MESSAGES} ${LUMI_VOICE_RECIPE} ${LUMI_VOICE_TOOL})

execute_process(
    COMMAND ${Python3_EXECUTABLE} ${LUMI_VOICE_TOOL} expand ${LUMI_MESSAGES} ${LUMI_VOICE_LINES_DIR}
    OUTPUT_VARIABLE LUMI_VOICE_ENTRIES
    ERROR_VARIABLE LUMI_VOICE_ERROR
    RESULT_VARIABLE LUMI_VOICE_RESULT
    OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT LUMI_VOICE_RESULT EQUAL 0)
    message(FATAL_ERROR "The message catalogue cannot be spoken: ${LUMI_VOICE_ERROR}")
endif()
# One row per entry, "id,line,line...".
string(REPLACE "\n" ";" LUMI_VOICE_ENTRIES "${LUMI_VOICE_ENTRIES}")

file(READ ${LUMI_VOICE_RECIPE} LUMI_VOICE_RECIPE_TEXT)
string(JSON LUMI_VOICE_SHADE_COUNT LENGTH "${LUMI_VOICE_RECIPE_TEXT}" shades)
math(EXPR LUMI_VOICE_LAST_SHADE "${LUMI_VOICE_SHADE_COUNT} - 1")
set(LUMI_VOICE_SHADES)
foreach(index RANGE ${LUMI_VOICE_LAST_SHADE})
    string(JSON shade MEMBER "${LUMI_VOICE_RECIPE_TEXT}" shades ${index})
    list(APPEND LUMI_VOICE_SHADES ${shade})
endforeach()

set(LUMI_VOICE_FOLDER ${LUMI_ASSETS_BUILD_DIR}/sounds/voice)
foreach(row IN LISTS LUMI_VOICE_ENTRIES)
    string(REPLACE "," ";" row "${row}")
    list(POP_FRONT row entry)
    set(outputs)
    foreach(line IN LISTS row)
        foreach(shade IN LISTS LUMI_VOICE_SHADES)
            list(APPEND outputs ${LUMI_VOICE_FOLDER}/${shade}/${line}.wav)
        endforeach()
    endforeach()
    # One command per entry (a sentence and its fillings): the interpreter starts once for all its lines.
    # -S: the tool needs only the standard library; skipping the site start-up saves time on every entry.
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${Python3_EXECUTABLE} -S ${LUMI_VOICE_TOOL} render --espeak ${LUMI_ESPEAK} --sox ${LUMI_SOX}
                ${LUMI_VOICE_RECIPE} ${LUMI_VOICE_LINES_DIR}/${entry}.txt "${LUMI_VOICE_FOLDER}/{shade}/{line}.wav"
        DEPENDS ${LUMI_VOICE_LINES_DIR}/${entry}.txt ${LUMI_VOICE_RECIPE} ${LUMI_VOICE_TOOL}
        COMMENT "Speaking voice/${entry}"
        VERBATIM)
    list(APPEND LUMI_ASSET_OUTPUTS ${outputs})
endforeach()
