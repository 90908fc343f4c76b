// prueba_calculo_compartido.h - a job calculated once for the tests of one
// CTest run.  Many program tests start from the same calculated job (the
// example's variant, calculated from TRABEX on the real steps) and differ
// only in what they do with it afterwards; the calculation is most of
// their time.  The first test of the run that needs the job calculated
// under a key calculates it on its own drive and keeps a picture of its
// drives (every letter) once the calculation has passed its checks; every later test
// under that key puts the picture on its own drive instead of calculating.
//
// The pictures live in the folder PRUEBAS_CALCULOS names: the sealed
// shell's, made afresh by the fixture's set-up at the start of every CTest
// run, so that a picture never outlives the build that made it.  Without
// that setting (a test program run by hand) every test calculates its own.
// One lock file a key: a test that finds another one calculating waits
// for it; a calculation that fails leaves no picture, and the next test
// calculates again (and fails on its own).
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "prueba_unidad.h"

// Copies the tree `de` into folder `a` (made when missing): folders,
// files and symbolic links as links; sockets and pipes a program left are
// not a job's and are left out.
inline void prueba_copia_arbol(const std::filesystem::path &de, const std::filesystem::path &a, std::error_code &ec)
{
    namespace fs = std::filesystem;
    fs::create_directories(a, ec);
    for (fs::recursive_directory_iterator i(de, ec), fin; !ec && i != fin; i.increment(ec)) {
        const fs::path destino = a / i->path().lexically_relative(de);
        const fs::file_status estado = i->symlink_status(ec);
        if (ec) break;
        if (fs::is_symlink(estado)) fs::copy_symlink(i->path(), destino, ec);
        else if (fs::is_directory(estado)) fs::create_directories(destino, ec);
        else if (fs::is_regular_file(estado)) fs::copy_file(i->path(), destino, fs::copy_options::overwrite_existing, ec);
    }
}

// Brings drive u to the state `calcula` leaves it in, under key `clave`
// (letters, digits, '_' and '-'): from the run's picture when there is one,
// else by calling `calcula`, which answers true when the calculation passed
// its checks (its picture is then kept).  True when the drive holds the
// calculated job.
inline bool prueba_calculo_compartido(UnidadPrueba &u, const std::string &clave, const std::function<bool()> &calcula)
{
    namespace fs = std::filesystem;
    const char *carpeta = std::getenv("PRUEBAS_CALCULOS");
    if (carpeta == nullptr || *carpeta == '\0' || clave.empty() ||
        clave.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-") != std::string::npos)
        return calcula();
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    const fs::path foto = fs::path(carpeta) / clave;
    const int cerrojo = ::open((foto.string() + ".cerrojo").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (cerrojo < 0) return calcula();
    while (::flock(cerrojo, LOCK_EX) != 0) {
    }
    bool hecho;
    if (fs::is_directory(foto, ec)) {
        for (const fs::directory_entry &e : fs::directory_iterator(u.raiz(), ec)) fs::remove_all(e.path(), ec);
        prueba_copia_arbol(foto, u.raiz(), ec);
        hecho = !ec;
    } else {
        hecho = calcula();
        if (hecho) {
            const fs::path nueva = fs::path(carpeta) / (clave + ".nueva");
            fs::remove_all(nueva, ec);
            prueba_copia_arbol(u.raiz(), nueva, ec);
            if (!ec) fs::rename(nueva, foto, ec);
            if (ec) {
                std::fprintf(stderr, "prueba_calculo_compartido: %s not kept: %s\n", clave.c_str(), ec.message().c_str());
                fs::remove_all(nueva, ec);
            }
        }
    }
    ::flock(cerrojo, LOCK_UN);
    ::close(cerrojo);
    return hecho;
}
