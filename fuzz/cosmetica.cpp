// cosmetica.cpp - fuzz target of the annotation record of a floor group
// (cosmetic.h), read as the floor-group reader reads it, every entity
// walked, the default style asked for its kind's values and the record
// written again.
#include <cstdint>
#include <cstdio>
#include <string>

#include "cosmetic.h"
#include "fz_gancho.h"
#include "velkio.h"
#include "velkstr.h"

#define RUTA "usr/VELK/FUZZ/FZ.CSM"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe(RUTA, datos, tam)) return 0;
    static std::string ruta;
    if (ruta.empty()) ruta = fz_unidad_c() + "/" RUTA;
    static FILE *f;
    static cosmetica_t *c;
    f = fopen(ruta.c_str(), "rb");
    if (f == NULL) return 0;
    vio_registra_fichero(ruta.c_str(), f);
    c = NULL;
    const bool leida = fz_lee([] { c = csm_lee(f); });
    if (!leida) return 0;   // the tracked stream was closed with the refusal
    vio_desregistra_fichero(f);
    fclose(f);
    fz_lee([] {
        for (uint32_t i = 0; i < csm_num_entidades(c); i++)
            (void)csm_hay_entidades_tipo((int16_t)csm_entidad(c, i)->tipo, c);
        csm_defecto_t *d = csm_copia_defecto(c);
        int16_t g = 0, l = 0, t = 0, u = 0, dec = 0, term = 0;
        char *nombre = NULL;
        uint16_t escala = 0;
        csm_estilo_defecto(d, &g, &l, &t, &u, &dec, &nombre, &escala, &term);
        if (nombre != NULL) cad_libera(nombre);
        csm_asigna_defecto(c, d);
        csm_libera_defecto(&d);
        FILE *s = tmpfile();
        csm_graba(c, s);
        fclose(s);
    });
    csm_libera(c);
    return 0;
}
