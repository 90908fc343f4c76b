// prueba_ficheros_obra.h - a named job on the test's drive, for the tests of
// the side files of the floor program (the folders are made on first use).
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "obra.h"
#include "prueba_planta.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"

#define PRUEBA_CATALOGO_UNIDIR "/usr/VELK/BRALDEN/UNIDIR"

inline std::string prueba_sistema(const char *ruta)
{
    char b[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, b, sizeof b);
    return b;
}

// System path of a suite path given as a new string, which is freed.
inline std::string prueba_sistema_libera(char *ruta)
{
    std::string s = prueba_sistema(ruta);
    cad_libera(ruta);
    return s;
}

inline std::string prueba_contenido(const std::string &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void prueba_escribe_bytes(const std::string &ruta, const std::string &bytes)
{
    std::ofstream(ruta, std::ios::binary) << bytes;
}

// The job \OBRAS\CASA.Q8E of two groups (PruebaPlanta's), the floor catalog current.
class PruebaFicherosObra : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        vdefObra.nombre = cad_duplica("\\OBRAS\\CASA.Q8E");
        vdefObra.titulo_1 = cad_duplica("Casa");
        std::filesystem::create_directories(prueba_sistema("\\OBRAS"));
        msg_selecciona_catalogo(PRUEBA_CATALOGO_UNIDIR, 1);
    }
    void TearDown() override
    {
        msg_selecciona_catalogo(NULL, 1);
        PruebaPlanta::TearDown();
    }
};
