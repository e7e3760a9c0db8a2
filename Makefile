# Thin wrappers over the CMake presets.
SOURCES = $(shell find $(wildcard src tests tools bench) -name '*.h' -o -name '*.cpp')
JOBS = $(shell nproc)

.PHONY: play build test packages format lint test-release test-asan test-tsan clean
.NOTPARALLEL:

play: build
	build/release/kestrine

build: packages
	cmake --preset release
	cmake --build --preset release --target kestrine kestrine-drive

test: lint test-release test-asan test-tsan

test-release test-asan test-tsan: test-%: packages
	cmake --preset $*
	cmake --build --preset $*
	ctest --preset $* -j $(JOBS)

lint: packages
	@clang-format --dry-run --Werror $(SOURCES)
	scripts/check-includes.sh

format:
	@clang-format -i $(SOURCES)

packages:
	@scripts/install-packages.sh

clean:
	rm -rf build
