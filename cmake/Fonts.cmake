# Copies the fonts that src/platform/sdl/fonts.cpp opens from Debian's packages to the assets.
find_path(ZANDORIL_NOTO_FONTS NotoSans-Regular.ttf PATH_SUFFIXES share/fonts/truetype/noto REQUIRED)

foreach(font Sans-Regular Sans-Bold Serif-Bold SansBengali-Regular SansBengali-Bold
             SansDevanagari-Regular SansDevanagari-Bold SansArabic-Regular SansArabic-Bold
             SansSymbols-Regular SansSymbols2-Regular ColorEmoji)
  configure_file(${ZANDORIL_NOTO_FONTS}/Noto${font}.ttf ${PROJECT_BINARY_DIR}/assets/fonts/Noto${font}.ttf
                 COPYONLY)
endforeach()
