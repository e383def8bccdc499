# Build-time assets: SVG art rasterised to PNG, sound recipes synthesised to WAV, the interface font and
# the data files, all written under ${CMAKE_BINARY_DIR}/assets (never into the source tree).
# Each output is its own custom command, so incremental builds redo only what changed and -j runs them
# side by side. Target: lumi_assets. See assets/README.md for the formats.

set(LUMI_ASSETS_SOURCE_DIR ${CMAKE_SOURCE_DIR}/assets)
set(LUMI_ASSETS_BUILD_DIR ${CMAKE_BINARY_DIR}/assets)

find_program(LUMI_RSVG_CONVERT rsvg-convert)
if(NOT LUMI_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert not found: install the package librsvg2-bin")
endif()
find_program(LUMI_SOX sox)
if(NOT LUMI_SOX)
    message(FATAL_ERROR "sox not found: install the package sox")
endif()
find_package(Python3 COMPONENTS Interpreter REQUIRED)
find_file(LUMI_FONT_FILE DejaVuSans-Bold.ttf
    PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu /usr/share/fonts/TTF
    NO_DEFAULT_PATH)
if(NOT LUMI_FONT_FILE)
    message(FATAL_ERROR "DejaVuSans-Bold.ttf not found: install the package fonts-dejavu-core "
                        "or pass -DLUMI_FONT_FILE=/path/to/DejaVuSans-Bold.ttf")
endif()

set(LUMI_SYNTH_TOOL ${CMAKE_SOURCE_DIR}/tools/synth_sound.py)
set(LUMI_ASSET_OUTPUTS)

# One custom command writing OUTPUT from SOURCE; the folder is created first.
function(lumi_asset_command output source comment)
    get_filename_component(folder "${output}" DIRECTORY)
    add_custom_command(
        OUTPUT "${output}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}"
        ${ARGN}
        DEPENDS "${source}"
        COMMENT "${comment}"
        VERBATIM)
    set(LUMI_ASSET_OUTPUTS ${LUMI_ASSET_OUTPUTS} "${output}" PARENT_SCOPE)
endfunction()

# Art: every assets/art/**/*.svg becomes <build>/assets/art/<same path>.png at the SVG's own pixel size.
file(GLOB_RECURSE LUMI_ART_SOURCES CONFIGURE_DEPENDS ${LUMI_ASSETS_SOURCE_DIR}/art/*.svg)
foreach(svg IN LISTS LUMI_ART_SOURCES)
    file(RELATIVE_PATH relative ${LUMI_ASSETS_SOURCE_DIR} "${svg}")
    string(REGEX REPLACE "\\.svg$" ".png" relative "${relative}")
    set(png "${LUMI_ASSETS_BUILD_DIR}/${relative}")
    # Written beside the target and renamed, so a failed run never leaves a file that looks up to date.
    lumi_asset_command("${png}" "${svg}" "Drawing ${relative}"
        COMMAND ${LUMI_RSVG_CONVERT} --format=png --output "${png}.part" "${svg}"
        COMMAND ${CMAKE_COMMAND} -E rename "${png}.part" "${png}")
endforeach()

# Bite stages: each food picture Food/<name> is also drawn bitten (Food/Bitten/<name>) and almost gone
# (Food/AlmostGone/<name>), cut from the same drawing so the three always match.
set(LUMI_BITE_TOOL ${CMAKE_SOURCE_DIR}/tools/bite_svg.py)
file(GLOB LUMI_FOOD_SOURCES CONFIGURE_DEPENDS ${LUMI_ASSETS_SOURCE_DIR}/art/Food/*.svg)
foreach(svg IN LISTS LUMI_FOOD_SOURCES)
    get_filename_component(name "${svg}" NAME_WLE)
    foreach(stage IN ITEMS 1 2)
        if(stage EQUAL 1)
            set(folder Bitten)
        else()
            set(folder AlmostGone)
        endif()
        set(png "${LUMI_ASSETS_BUILD_DIR}/art/Food/${folder}/${name}.png")
        lumi_asset_command("${png}" "${svg}" "Drawing art/Food/${folder}/${name}.png"
            COMMAND ${Python3_EXECUTABLE} ${LUMI_BITE_TOOL} ${stage} "${svg}" "${png}.svg"
            COMMAND ${LUMI_RSVG_CONVERT} --format=png --output "${png}.part" "${png}.svg"
            COMMAND ${CMAKE_COMMAND} -E rm -f "${png}.svg"
            COMMAND ${CMAKE_COMMAND} -E rename "${png}.part" "${png}")
        add_custom_command(OUTPUT "${png}" DEPENDS ${LUMI_BITE_TOOL} APPEND)
    endforeach()
endforeach()

# Wardrobe body looks: the skins (the fur parts recoloured) and the clothes printed on the torso, arms
# and legs, drawn from the grown-up's own parts so they keep its outlines (tools/wardrobe_looks.py).
set(LUMI_LOOKS_TOOL ${CMAKE_SOURCE_DIR}/tools/wardrobe_looks.py)
set(LUMI_LOOKS_PARTS ${LUMI_ASSETS_SOURCE_DIR}/art/characters/adult)
file(GLOB LUMI_LOOKS_SOURCES CONFIGURE_DEPENDS ${LUMI_LOOKS_PARTS}/*.svg ${LUMI_LOOKS_PARTS}/*.sprite.json)
set(LUMI_LOOKS_STAMP ${LUMI_ASSETS_BUILD_DIR}/art/Clothes/looks.stamp)
add_custom_command(
    OUTPUT "${LUMI_LOOKS_STAMP}"
    COMMAND ${Python3_EXECUTABLE} ${LUMI_LOOKS_TOOL} --rsvg ${LUMI_RSVG_CONVERT} --parts ${LUMI_LOOKS_PARTS}
            --out ${LUMI_ASSETS_BUILD_DIR}/art --stamp "${LUMI_LOOKS_STAMP}"
    DEPENDS ${LUMI_LOOKS_TOOL} ${LUMI_LOOKS_SOURCES}
    COMMENT "Drawing the wardrobe's skins and printed clothes"
    VERBATIM)
list(APPEND LUMI_ASSET_OUTPUTS "${LUMI_LOOKS_STAMP}")

# Sounds: every assets/sounds/**/*.json recipe becomes <build>/assets/sounds/<same path>.wav.
file(GLOB_RECURSE LUMI_SOUND_SOURCES CONFIGURE_DEPENDS ${LUMI_ASSETS_SOURCE_DIR}/sounds/*.json)
foreach(recipe IN LISTS LUMI_SOUND_SOURCES)
    file(RELATIVE_PATH relative ${LUMI_ASSETS_SOURCE_DIR} "${recipe}")
    string(REGEX REPLACE "\\.json$" ".wav" relative "${relative}")
    set(wav "${LUMI_ASSETS_BUILD_DIR}/${relative}")
    lumi_asset_command("${wav}" "${recipe}" "Synthesising ${relative}"
        COMMAND ${Python3_EXECUTABLE} ${LUMI_SYNTH_TOOL} --sox ${LUMI_SOX} "${recipe}" "${wav}")
    # A change to the synthesiser redoes every sound.
    add_custom_command(OUTPUT "${wav}" DEPENDS ${LUMI_SYNTH_TOOL} APPEND)
endforeach()

# Copied as they are: data assets, animation clips, the settings, and the sprite sidecars beside the art.
file(GLOB_RECURSE LUMI_COPIED_SOURCES CONFIGURE_DEPENDS
    ${LUMI_ASSETS_SOURCE_DIR}/data/*
    ${LUMI_ASSETS_SOURCE_DIR}/animation/*
    ${LUMI_ASSETS_SOURCE_DIR}/art/*.sprite.json)
if(EXISTS ${LUMI_ASSETS_SOURCE_DIR}/settings.json)
    list(APPEND LUMI_COPIED_SOURCES ${LUMI_ASSETS_SOURCE_DIR}/settings.json)
endif()
foreach(source IN LISTS LUMI_COPIED_SOURCES)
    file(RELATIVE_PATH relative ${LUMI_ASSETS_SOURCE_DIR} "${source}")
    set(copy "${LUMI_ASSETS_BUILD_DIR}/${relative}")
    lumi_asset_command("${copy}" "${source}" "Copying ${relative}"
        COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${copy}")
endforeach()

set(LUMI_FONT_OUTPUT ${LUMI_ASSETS_BUILD_DIR}/fonts/DejaVuSans-Bold.ttf)
lumi_asset_command("${LUMI_FONT_OUTPUT}" "${LUMI_FONT_FILE}" "Copying the interface font"
    COMMAND ${CMAKE_COMMAND} -E copy "${LUMI_FONT_FILE}" "${LUMI_FONT_OUTPUT}")

include(${CMAKE_CURRENT_LIST_DIR}/Voice.cmake)

add_custom_target(lumi_assets ALL DEPENDS ${LUMI_ASSET_OUTPUTS})
