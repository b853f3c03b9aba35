# Fused multiply-add is off so that a seed replays the same game on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)

find_program(CCACHE ccache)
if(CCACHE)
  # Paths relative to the checkout let several checkouts share one cache, precompiled header included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The coverage-guided fuzz targets need clang: everything is instrumented for coverage, and only they link the fuzzer.
option(TUMBLESWEET_LIBFUZZER "Instrument the build for the coverage-guided fuzz targets, and build them" OFF)
if(TUMBLESWEET_LIBFUZZER)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The coverage-guided fuzz targets need clang: use the fuzz preset")
  endif()
  # The components' field lists are declared by a macro that cannot say override for the root of them.
  add_compile_options(-fsanitize=fuzzer-no-link -Wno-inconsistent-missing-override)
endif()
