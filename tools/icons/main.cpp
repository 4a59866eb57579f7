/*
 * Exits with 0 once every size is written, 1 when rendering fails and 2 on wrong usage.
 */
#include "tools/icons/IconRenderer.h"

#include <cstdio>
#include <string>

// partida_icons SVG OUT_FOLDER NAME
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: partida_icons SVG OUT_FOLDER NAME\n", stderr);
        return 2;
    }
    const partida::IconRenderer renderer(argv[1], argv[3]);
    return renderer.RenderAll(argv[2]) ? 0 : 1;
}
