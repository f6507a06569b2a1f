# How a client finds an installed Kinhall:
#
#   find_package(Kinhall 1.0 CONFIG REQUIRED)         # Kinhall::kinhall: the library,
#   target_link_libraries(client PRIVATE Kinhall::kinhall)  # include/kinhall, C++17
#
#   pkg-config --cflags --libs kinhall
#
# Both describe the prefix they are found in, so an install with `--prefix` elsewhere
# than the configured prefix finds itself.

include(CMakePackageConfigHelpers)

set(KINHALL_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Kinhall)
install(EXPORT KinhallTargets NAMESPACE Kinhall:: DESTINATION ${KINHALL_PACKAGE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KinhallConfig.cmake.in
    ${PROJECT_BINARY_DIR}/KinhallConfig.cmake INSTALL_DESTINATION ${KINHALL_PACKAGE_DIR})
# 1.x serves a request for 1.0 and up; a 64-bit client does not take the 32-bit build.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KinhallConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KinhallConfig.cmake ${PROJECT_BINARY_DIR}/KinhallConfigVersion.cmake
    DESTINATION ${KINHALL_PACKAGE_DIR})

# kinhall.pc names its directories from its own place, ${pcfiledir}.
set(KINHALL_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH KINHALL_PC_TO_PREFIX ${CMAKE_INSTALL_PREFIX}/${KINHALL_PKGCONFIG_DIR} ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" KINHALL_PC_TO_PREFIX "${KINHALL_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/kinhall.pc.in ${PROJECT_BINARY_DIR}/kinhall.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kinhall.pc DESTINATION ${KINHALL_PKGCONFIG_DIR})
