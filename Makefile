.PHONY: all run test clean

all:
	./scripts/setup.sh

run:
	./scripts/setup.sh
	./build/sidrella

test:
	./scripts/setup.sh --test
	cd build && ctest --output-on-failure --timeout 300

clean:
	rm -rf build
