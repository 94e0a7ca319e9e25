# FFmpeg's libraries for the simulated video side (clips written as .mp4 and
# read back): libavformat, libavcodec, libavutil and libswscale through
# pkg-config, as one imported target, FFmpeg::FFmpeg. Included once; a second
# include reuses the target.
if(NOT TARGET FFmpeg::FFmpeg)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale)
  add_library(FFmpeg::FFmpeg INTERFACE IMPORTED)
  set_target_properties(FFmpeg::FFmpeg PROPERTIES INTERFACE_LINK_LIBRARIES PkgConfig::FFMPEG)
endif()
