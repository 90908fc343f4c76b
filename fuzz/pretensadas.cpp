// pretensadas.cpp - fuzz target of the prestressed options of the old
// options archive (pret_ant.h): the input is ARCHIVO.DAT, read over small
// material tables of two steels with one diameter series and two
// concretes; an accepted record is freed again.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "datmater.h"
#include "fz_gancho.h"
#include "opccalc.h"
#include "pret_ant.h"
#include "velkb2c.h"
#include "velkspy.h"
#include "velkstr.h"

static void libera(pretensadas_t *p)
{
    for (uint16_t i = 0; p->familia != NULL && i < p->num_familias; i++) {
        familia_pretensada_t *f = &p->familia[i];
        cad_libera(f->nombre);
        for (uint16_t t = 0; t < f->num_tipos; t++) cad_libera(f->tipo[t].nombre);
        if (f->tipo != NULL) mem_free(f->tipo);
    }
    if (p->familia != NULL) mem_free(p->familia);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static acero_t aceros[2] = {{NULL, 4100, 1.15, 2.1e6, 0, 0, NULL}, {NULL, 5100, 1.15, 2.1e6, 0, 0, NULL}};
    static diametro_t diams[2] = {};
    static serie_diametros_t serie = {2, diams};
    static hormigon_t horms[2] = {{NULL, NULL, 200, 1.5, 0}, {NULL, NULL, 250, 1.5, 0}};
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        if (chdir(fz_unidad_c().c_str()) != 0) std::abort();
        diams[0].diametro_mm = 6;
        diams[1].diametro_mm = 8;
        DatMater.numAceros = 2;
        DatMater.acero = aceros;
        DatMater.numSeries = 1;
        DatMater.serie = &serie;
        DatMater.numHorms = 2;
        DatMater.hormigon = horms;
        listo = true;
    }
    if (!fz_escribe("USR/VELK/ARCHIVO/ARCHIVO.DAT", datos, tam)) return 0;
    fz_lee(
        [] {
            pretensadas_t r;
            memset(&r, 0, sizeof r);
            if (pret_ant_lee(&r)) libera(&r);
        },
        [] {
            if (b2c_area() != NULL) b2c_cierra_area();
        });
    return 0;
}
