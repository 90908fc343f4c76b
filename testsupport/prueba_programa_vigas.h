// prueba_programa_vigas.h - the files the outside beam-drawing program
// leaves in a job's temporary folder after a beam plan, written as it lays
// them, for the tests of the return path: the equal-frame file
// "TPL<plan>" (one byte a frame of each group with frames, in group
// order), a plot file "V<plan><gg><frame>.FPL" a distinct frame (a
// rectangle of the frame's length by 1 m at the plan's divisor, with the
// frame's name) and beside it its measurement file ".MPL" (one bar entry a
// line, "kind indDiam bars p1 length p2 steel", then "-1").  Damaged on
// request, each damage by name.  Header only; the caller links the job's
// paths and the plot writer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "obrapath.h"
#include "prueba_unidad.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// What to damage.
enum prueba_dano_vigas_t {
    PRUEBA_VIGAS_SANO = 0,
    PRUEBA_VIGAS_TPL_CORTO,       // the equal-frame file one byte short
    PRUEBA_VIGAS_TPL_ADELANTE,    // an entry pointing at a later frame
    PRUEBA_VIGAS_TPL_CERO,        // an entry of 0
    PRUEBA_VIGAS_MPL_SIN_FIN,     // a measurement file without its end line
    PRUEBA_VIGAS_SIN_V,           // a distinct frame's plot file left out
};

// A group of the plan: its number, its equal-frame entries (frame i + 1 at
// i), the length of its frames (m) and the bar entries of each distinct
// frame's measurement file ({kind, indDiam, bars, p1, length, p2, steel}).
struct prueba_grupo_vigas_t {
    int grupo;
    std::vector<int> iguales;
    double largo = 8.0;
    std::vector<std::vector<int>> barras = {{1, 2, 4, 0, 500, 0, 0}};
};

// The suite path of file nombre in the job's temporary folder.
inline std::string prueba_ruta_tmp_obra(const char *obra, const std::string &nombre)
{
    char *r = opath_fichero_tmp(obra, nombre.c_str());
    std::string s = r != NULL ? r : "";
    if (r != NULL) cad_libera(r);
    return s;
}

// Writes the program's files of plan numPlano for the groups; the damage
// asked for goes to the first group (its first distinct frame).  false when
// a file cannot be written.
inline bool prueba_programa_vigas(const UnidadPrueba &u, const char *obra, int numPlano,
                                  const std::vector<prueba_grupo_vigas_t> &grupos,
                                  prueba_dano_vigas_t dano = PRUEBA_VIGAS_SANO)
{
    (void)u;
    char nombre[32];
    snprintf(nombre, sizeof nombre, "TPL%02d", numPlano);
    std::string tpl;
    for (const prueba_grupo_vigas_t &g : grupos)
        for (int v : g.iguales) tpl += (char)(unsigned char)v;
    if (!grupos.empty() && !grupos[0].iguales.empty()) {
        if (dano == PRUEBA_VIGAS_TPL_CORTO) tpl.pop_back();
        if (dano == PRUEBA_VIGAS_TPL_ADELANTE && grupos[0].iguales.size() >= 2) tpl[0] = 2;
        if (dano == PRUEBA_VIGAS_TPL_CERO) tpl[0] = 0;
    }
    const std::string rutaTpl = prueba_ruta_tmp_obra(obra, nombre);
    char sistema[VELK_MAX_PATH];
    vdir_crea_directorios_de_fichero(rutaTpl.c_str());
    vdir_ruta_sistema(rutaTpl.c_str(), sistema);
    UnidadPrueba::escribe(sistema, tpl);
    bool primero = true;
    for (const prueba_grupo_vigas_t &g : grupos) {
        for (size_t i = 0; i < g.iguales.size(); i++) {
            const int p = (int)i + 1;
            if (g.iguales[i] != p) continue;   // drawn with an earlier frame
            const bool danado = primero;
            primero = false;
            snprintf(nombre, sizeof nombre, "V%02d%02d%03d", numPlano, g.grupo, p);
            if (danado && dano == PRUEBA_VIGAS_SIN_V) continue;
            const std::string fpl = prueba_ruta_tmp_obra(obra, std::string(nombre) + ".FPL");
            vplan_salida_t *s = vplan_crea_salida_fpl(fpl.c_str());
            if (s == NULL) return false;
            vplan_define_capa(s, 1, "Vigas", 1, 7, 0, 0);
            vplan_pon_capa(s, 1);
            const double d = 50., x[] = {0, g.largo, g.largo, 0, 0}, y[] = {0, 0, 1, 1, 0};
            for (int k = 0; k < 4; k++) vplan_linea(s, x[k] / d, y[k] / d, x[k + 1] / d, y[k + 1] / d);
            vplan_texto(s, nombre, 0., 1.2 / d, 1, 0.003, 0.003, 1, 0, 0);
            vplan_cierra_salida(s);
            std::string mpl;
            for (const std::vector<int> &b : g.barras) {
                for (size_t k = 0; k < b.size(); k++) mpl += std::to_string(b[k]) + (k + 1 < b.size() ? " " : "\r\n");
            }
            if (!(danado && dano == PRUEBA_VIGAS_MPL_SIN_FIN)) mpl += "-1\r\n";
            const std::string rutaMpl = prueba_ruta_tmp_obra(obra, std::string(nombre) + ".MPL");
            vdir_ruta_sistema(rutaMpl.c_str(), sistema);
            UnidadPrueba::escribe(sistema, mpl);
        }
    }
    return true;
}
