# Qt Linguist translations of the programs' texts.

# The options of every lupdate run: no line numbers in the .ts files, so that moving code
# changes no translation file; the window logic's Translate() and VR_TEXT() read as Qt's
# translate() and QT_TRANSLATE_NOOP(), and so are velkarn's VELKARN_TEXT() and rovelin's
# ROVELIN_TEXT() (QT_TR_NOOP in its namespace).
set(VR_LUPDATE_OPTIONS -locations none -tr-function-alias
    translate+=Translate,QT_TRANSLATE_NOOP+=VR_TEXT,QT_TRANSLATE_NOOP+=VELKARN_TEXT,QT_TR_NOOP+=ROVELIN_TEXT)

# vr_translated_sources(out sources...): the sources with the headers beside them, for
# lupdate, which takes texts from the files it is given only.
function(vr_translated_sources out)
  set(files "")
  foreach(source IN LISTS ARGN)
    get_filename_component(source "${source}" ABSOLUTE)
    list(APPEND files "${source}")
    string(REGEX REPLACE "\\.cpp$" ".h" header "${source}")
    if(NOT header STREQUAL source AND EXISTS "${header}")
      list(APPEND files "${header}")
    endif()
  endforeach()
  set(${out} "${files}" PARENT_SCOPE)
endfunction()

# vr_add_translations(target ts sources...): the .ts file updated by `<target>_lupdate` (and
# `update_translations`), compiled and embedded into the target as :/i18n/<name>.qm. A test
# fails when the sources hold a text the .ts file lacks, or the .ts file one they no longer do.
function(vr_add_translations target ts)
  qt_add_translations(${target}
    TS_FILES ${ts}
    SOURCES ${ARGN}
    INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}
    LUPDATE_OPTIONS ${VR_LUPDATE_OPTIONS} -no-obsolete)
  set_property(GLOBAL APPEND PROPERTY VR_TRANSLATION_FILES "${ts}")
  set_property(GLOBAL PROPERTY VR_TRANSLATION_SOURCES_${ts} "${ARGN}")
endfunction()

# vr_add_translation_tests(): one test per .ts file, after enable_testing().
function(vr_add_translation_tests)
  get_property(ts_files GLOBAL PROPERTY VR_TRANSLATION_FILES)
  foreach(ts IN LISTS ts_files)
    get_property(sources GLOBAL PROPERTY VR_TRANSLATION_SOURCES_${ts})
    get_filename_component(name "${ts}" NAME_WE)
    add_test(NAME translations_${name}
      COMMAND ${PROJECT_SOURCE_DIR}/scripts/check_translations.sh
              $<TARGET_FILE:Qt6::lupdate> ${ts} ${VR_LUPDATE_OPTIONS} -I ${PROJECT_SOURCE_DIR} --
              ${sources})
  endforeach()
endfunction()
