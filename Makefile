# Thin front for CMake. `make` builds Release into build/.
BUILD    ?= build
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: all deps build test test-sanitize fuzz check-memory demo bench bench-build bench-micro bench-scaling install package check-package clean

all: build

# What a fresh Debian machine lacks is installed first.
deps:
	@sh tools/ensure-deps.sh

CONFIGURE = test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release

build: deps
	@$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	@test -f build-sanitize/CMakeCache.txt || cmake -S . -B build-sanitize $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DBIB_SANITIZE=ON
	cmake --build build-sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

# libFuzzer on each program core for FUZZ_SECONDS each, all at once (needs
# clang++ and its fuzzer runtime). FUZZ_FORK > 0 runs that many processes per target.
FUZZ_SECONDS ?= 60
FUZZ_FORK ?= 0
fuzz:
	@sh tools/ensure-deps.sh clang libclang-rt-dev
	@test -f build-fuzz/CMakeCache.txt || CXX=clang++ cmake -S . -B build-fuzz $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBIB_FUZZ=ON -DBIB_TESTS=OFF
	cmake --build build-fuzz -j $(JOBS)
	fuzz/run.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_FORK)

# Peak memory and time of each program on hostile inputs, small and large
# (several GB of scratch files in MEMORY_DIR, a few minutes).
MEMORY_DIR ?= /tmp/bib-check-memory
check-memory: build
	@sh tools/ensure-deps.sh time
	tests/reliability/memory.sh $(BUILD) $(MEMORY_DIR)

# The demo's build is one line of progress; its log, $(BUILD)/build.log,
# is shown only when it fails.
demo: deps
	@sh tools/progress-line.sh $(BUILD)/build.log "Building in $(BUILD)" \
	  sh -c '$(CONFIGURE) && cmake --build $(BUILD) -j $(JOBS)'
	@sh examples/demo.sh $(BUILD)

# Side-by-side timings on generated inputs (SIZES in MB, default 100; RUNS
# per command, default 5). Inputs go to BENCH_SCRATCH (default /tmp/bib-bench).
SIZES ?= 100
bench: bench-build
	bench/run.sh build-bench $(SIZES)

bench-build: deps
	@sh tools/ensure-deps.sh libbenchmark-dev
	@test -f build-bench/CMakeCache.txt || cmake -S . -B build-bench $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DBIB_BENCH=ON -DBIB_TESTS=OFF
	cmake --build build-bench -j $(JOBS)

# The hot steps one at a time (Google Benchmark).
bench-micro: bench-build
	build-bench/bench/converter_bench
	build-bench/bench/formatter_bench
	build-bench/bench/merger_bench

# The scaling table from 1 MB to 1 GB and its plot in docs/ (needs about
# 10 GB of scratch space and gnuplot).
SCALING_SIZES ?= 1 10 100 1000
bench-scaling: bench-build
	@sh tools/ensure-deps.sh gnuplot-nox
	BENCH_RESULTS=build-bench/scaling.tsv bench/run.sh build-bench $(SCALING_SIZES) | tee build-bench/scaling.md
	bench/plot.sh build-bench/scaling.tsv docs/performance.png

# The Debian package, from a build of its own in PACKAGE_BUILD with Debian's
# compiler and linker flags (all hardening on), so build/ stays as it is.
# dpkg-dev brings dpkg-buildflags and dpkg-shlibdeps.
PACKAGE_BUILD ?= build-package
package: deps
	@sh tools/ensure-deps.sh dpkg-dev
	@test -f $(PACKAGE_BUILD)/CMakeCache.txt || { \
	  export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	  cmake -S . -B $(PACKAGE_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release \
	    -DBIB_DEB_PACKAGE=ON -DBIB_TESTS=OFF \
	    -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)"; }
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package

# Builds the package, passes it through lintian and runs it unpacked.
check-package:
	tests/package/check_package.sh $(PACKAGE_BUILD)

install: build
	cmake --install $(BUILD) --prefix /usr/local

clean:
	rm -rf $(BUILD) build-sanitize build-bench build-fuzz $(PACKAGE_BUILD)
