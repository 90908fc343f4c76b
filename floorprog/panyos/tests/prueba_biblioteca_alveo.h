// prueba_biblioteca_alveo.h - a small hollow-core library of concrete
// code 1 written into the test's drive with the slab model's writers:
// NORTE (P20 complete, P25 incomplete and not editable) and SUR (S30), each
// in its own folder.  Header only.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "alvfab.h"
#include "velkdir.h"
#include "velknomb.h"
#include "velkstr.h"

// Writes a manufacturers' file and one folder per manufacturer under the library folder of NORMA,
// then reads the list back through the same library calls. escribe_biblioteca drives the rest:
// fabricante adds a manufacturer to the list and makes its folder, and tipo then saves slabs for
// it, so that order matters. All members are static; the state lives on the drive.
struct BibliotecaAlveo {
    static constexpr uint16_t NORMA = 1;

    static void tipo(fabricante_t *f, const char *clave, const char *nombre, BOOL completa, BOOL editable)
    {
        alveoplaca_t a{};
        alveopla_inicializa(&a);
        // The initializer leaves a name owned by the record, so it is released before the copy
        // takes its place.
        cad_libera(a.nombre);
        a.nombre = cad_duplica(nombre);
        a.normaHorm = NORMA;
        a.completa = completa;
        a.editable = editable;
        ASSERT_TRUE(alveopla_graba(&a, f, clave, NULL));
        alveopla_libera_datos(&a);
    }
    static fabricante_t *fabricante(array_t *fabs, const char *nombre, const char *carpeta)
    {
        fabricante_t *f = alveopla_crea_fabricante();
        f->nombre = cad_duplica(nombre);
        f->directorio = cad_duplica(carpeta);
        // The list now holds the same pointer that is returned, so callers don't free it; it goes
        // when the list is freed.
        arr_AnyadirPuntero(fabs, f);
        char *r = ruta(carpeta);
        vdir_crea_directorio_si_no_existe(r);
        cad_libera(r);
        return f;
    }
    // The caller owns the returned string and releases it with cad_libera; for "SUR" it is the
    // library folder followed by \SUR.
    static char *ruta(const char *carpeta)
    {
        char *b = alveopla_carpeta_biblioteca(NORMA);
        char *r = cad_formato("%s\\%s", b, carpeta);
        cad_libera(b);
        return r;
    }
    static std::string sistema(const char *ruta_suite)
    {
        char s[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta_suite, s, sizeof s);
        return s;
    }
    static bool existe_carpeta(const char *carpeta)
    {
        char *r = ruta(carpeta);
        const bool e = std::filesystem::exists(sistema(r));
        cad_libera(r);
        return e;
    }
    // NORTE (P20 complete, P25 incomplete and not editable) and SUR (S30).
    static void escribe_biblioteca()
    {
        char *b = alveopla_carpeta_biblioteca(NORMA);
        vdir_crea_directorios((std::string(b) + "\\").c_str());
        cad_libera(b);
        ASSERT_TRUE(alveopla_crea_fichero_fabricantes(NORMA));
        array_t *fabs = arr_CrearPunteros();
        fabricante_t *n = fabricante(fabs, "NORTE", "NORTE");
        tipo(n, "P20", "Placa 20", CIERTO, CIERTO);
        tipo(n, "P25", "Placa 25", FALSO, FALSO);
        tipo(fabricante(fabs, "SUR", "SUR"), "S30", "Placa 30", CIERTO, CIERTO);
        ASSERT_TRUE(alveopla_fabricantes(fabs, CIERTO, NORMA));
        alveopla_libera_fabricantes(fabs);
    }
    // The caller must free the returned list. EXPECT_TRUE is used because ASSERT_TRUE can't stand
    // in a function that returns a value.
    static array_t *lee_biblioteca()
    {
        array_t *fabs = arr_CrearPunteros();
        EXPECT_TRUE(alveopla_fabricantes(fabs, FALSO, NORMA));
        return fabs;
    }
};
