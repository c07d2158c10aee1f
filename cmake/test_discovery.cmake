# How every test program's tests are listed. Listing starts the program at build time;
# under Wine, the first start in a freshly booted prefix on a busy machine takes far
# longer than GoogleTest's 5 seconds, so each listing may take a minute. (The variable
# CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_TIMEOUT is only read from CMake 3.27 on.)
include(GoogleTest)
set(VADO_TEST_DISCOVERY_TIMEOUT 60)

# vado_discover_tests(TARGET [gtest_discover_tests arguments...])
function(vado_discover_tests target)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT ${VADO_TEST_DISCOVERY_TIMEOUT} ${ARGN})
endfunction()
