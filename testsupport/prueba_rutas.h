// prueba_rutas.h - where a test program finds the build's drive folder and
// the checkout's sources.  Every test program gets this header before its
// own first line (the test library's forced include), so that
// VELK_UNIDAD_CONSTRUIDA names the drive folder the build fills.
//
// The two paths are found at run time, never compiled in: the configure
// writes a marker file at the top of the build tree, holding the sources'
// folder, and a test program looks for it in the folders above its own
// executable.  No compiled test carries an absolute path, so a checkout
// elsewhere (CI's fresh clone) gets every test object from the compiler
// cache.  Header only; the strings live as long as the program.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#define PRUEBA_RUTAS_MARCA "velk_rutas_prueba.txt"

namespace prueba_rutas {

// The build tree's top folder: the nearest folder above the program that
// holds the marker ("/nonexistent", with a line on stderr, when none does).
inline const std::string &construccion()
{
    static const std::string r = [] {
        std::error_code ec;
        std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
        for (; !ec && !p.empty(); p = p.parent_path()) {
            if (std::filesystem::exists(p / PRUEBA_RUTAS_MARCA, ec)) return p.string();
            if (p == p.root_path()) break;
        }
        std::fprintf(stderr, "prueba_rutas: no %s above this test program\n", PRUEBA_RUTAS_MARCA);
        return std::string("/nonexistent");
    }();
    return r;
}

// The drive folder the build fills with the suite's catalogs and programs.
inline const char *unidad_construida()
{
    static const std::string u = construccion() + "/unidad";
    return u.c_str();
}

// The checkout's top folder, as the marker's first line gives it.
inline const char *fuentes()
{
    static const std::string f = [] {
        std::ifstream i(construccion() + "/" PRUEBA_RUTAS_MARCA);
        std::string l;
        std::getline(i, l);
        return l;
    }();
    return f.c_str();
}

}   // namespace prueba_rutas

// Benchmarks define it on their command line (they are not test programs).
#ifndef VELK_UNIDAD_CONSTRUIDA
#define VELK_UNIDAD_CONSTRUIDA (prueba_rutas::unidad_construida())
#endif
