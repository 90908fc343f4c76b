// prueba_detalles.cpp - a detail library for the plans' tests (prueba_detalles.h).
#include "prueba_detalles.h"

#include <cstdio>

#include "biblio.h"
#include "velkdir.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"

void prueba_escribe_biblioteca_detalles(void)
{
    char raiz[VELK_MAX_PATH];
    bib_directorio("", raiz, sizeof raiz, FALSO);
    bib_graba_descripcion(raiz, "Biblioteca de prueba");
    // The folders come before the details because every name in PRUEBA_DETALLES lies in one of
    // them; a detail in a new folder needs that folder added here too.
    for (const auto &[carpeta, desc] : {std::pair<const char *, const char *>{"/MUROS", "Muros"}, {"/JUNTAS", "Juntas"}}) {
        const std::string ruta = std::string(raiz) + carpeta;
        vdir_crea_directorio_si_no_existe(ruta.c_str());
        bib_graba_descripcion(ruta.c_str(), desc);
    }
    for (const prueba_detalle_t &d : PRUEBA_DETALLES) {
        const std::string ruta = std::string(raiz) + d.nombre;
        vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
        // A detail whose plot file cannot be created is left out without any report, and the rest
        // are still written.
        if (s == NULL) continue;
        char t[64];
        // Pads or cuts to exactly 50 characters: "Junta de muro" (13) gets 37 trailing blanks.
        snprintf(t, sizeof t, "%-50.50s", d.descripcion.c_str());
        vplan_graba_descripcion(s, t);
        vplan_define_capa(s, 1, "DETALLE", 1, 1, 0, 0);
        vplan_rectangulo(s, 0, 0, d.ancho, d.alto);
        vplan_cierra_salida(s);
    }
}
