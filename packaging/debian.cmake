# The Debian package of the three programs, built by CPack's DEB generator
# with `cmake --build DIR --target package` (make package). Debian wants the manual pages and
# the changelog compressed, without a name or time stamp in the gzip header so
# that two builds give the same bytes, and the copyright file beside them.

set(BIB_PACKAGE_NAME quen-bibliography)
set(BIB_PACKAGE_MAINTAINER "The QUENDRAL developers <quendral@example.org>"
    CACHE STRING "Maintainer field of the Debian package")
set(BIB_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${BIB_PACKAGE_NAME})
set(BIB_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)

# The changelog's latest entry names the version the package is; one left
# behind when the project's version moves would tell the wrong story.
file(STRINGS ${BIB_DEBIAN_DIR}/changelog bib_changelog_top LIMIT_COUNT 1)
if(NOT bib_changelog_top MATCHES "^${BIB_PACKAGE_NAME} \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog starts with '${bib_changelog_top}', "
                      "not with version ${PROJECT_VERSION}")
endif()

find_program(BIB_GZIP gzip REQUIRED)

# Compresses SOURCE into the build folder as NAME.gz with gzip -9n; the
# compressed file's path is left in the variable OUT.
function(bib_gzip_file source name out)
  set(plain ${CMAKE_BINARY_DIR}/packaging/${name})
  add_custom_command(OUTPUT ${plain}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
                     COMMAND ${BIB_GZIP} -9nf ${plain}
                     DEPENDS ${source} VERBATIM)
  set(${out} ${plain}.gz PARENT_SCOPE)
endfunction()

set(bib_compressed)
foreach(page quendral dralquen quenjoin)
  bib_gzip_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.1 ${page}.1 page_gz)
  install(FILES ${page_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  list(APPEND bib_compressed ${page_gz})
endforeach()
# A native package: its changelog is changelog.gz, not changelog.Debian.gz.
bib_gzip_file(${BIB_DEBIAN_DIR}/changelog changelog changelog_gz)
list(APPEND bib_compressed ${changelog_gz})
add_custom_target(bib_compressed_files ALL DEPENDS ${bib_compressed})

# A stripped program still holds the compiler's .comment and a .note or two
# that nothing reads; Debian's own tools take them out as well. The programs'
# install rules, in the folders added before this file, run before this one.
foreach(program quendral dralquen quenjoin)
  install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                  --remove-section=.note
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                  COMMAND_ERROR_IS_FATAL ANY)")
endforeach()

install(FILES ${changelog_gz} ${BIB_DEBIAN_DIR}/copyright DESTINATION ${BIB_PACKAGE_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${BIB_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${BIB_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "convert, format, merge and export author-year bibliographies and IBID records")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${BIB_DEBIAN_DIR}/description)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories as Debian has them whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: what dpkg-shlibdeps finds the programs linked against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
