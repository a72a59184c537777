// Owner of the test binaries' shared precompiled header (tests/test_pch.h); compiles nothing.
