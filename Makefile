.PHONY: all run test package screenshots clean

all:
	./scripts/setup.sh

run:
	./scripts/setup.sh
	./build/sidrella

test:
	./scripts/setup.sh --test
	cd build && ctest --output-on-failure --timeout 300

package:
	./scripts/setup.sh --test
	cd build && cpack -G DEB

screenshots:
	./scripts/setup.sh
	QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96 ./build/fotografie screenshots

clean:
	rm -rf build
