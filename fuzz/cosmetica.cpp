// cosmetica.cpp - fuzz target of the annotation record of a floor group
// (cosmetic.h), read as the floor-group reader reads it, every entity
// walked, the default style asked for its kind's values, the record drawn
// into a plot file (the limits take a screen), then written, read back and
// written again: both writes must be the same bytes.
#include <cstdint>
#include <cstdio>
#include <string>

#include "cosmetic.h"
#include "csmdib.h"
#include "fz_gancho.h"
#include "fz_vuelta.h"
#include "vplan.h"
#include "velkio.h"
#include "velkstr.h"

#define RUTA "usr/VELK/FUZZ/FZ.CSM"
#define SALIDA "usr/VELK/FUZZ/FZ.OUT"
#define PLANO "/usr/VELK/FUZZ/FZ.FPL"

static cosmetica_t *s_leida;

// Reads the record of the file of the suite's path (tracked as the group
// reader tracks it); NULL when it was refused.
static cosmetica_t *lee(const char *ruta)
{
    static std::string sistema;
    sistema = fz_unidad_c() + "/" + ruta;
    static FILE *f;
    f = fopen(sistema.c_str(), "rb");
    if (f == NULL) return NULL;
    vio_registra_fichero(sistema.c_str(), f);
    s_leida = NULL;
    if (!fz_lee([] { s_leida = csm_lee(f); })) return NULL;   // the tracked stream was closed with the refusal
    vio_desregistra_fichero(f);
    fclose(f);
    return s_leida;
}

static std::string graba(cosmetica_t *c)
{
    FILE *s = fopen((fz_unidad_c() + "/" SALIDA).c_str(), "wb");
    csm_graba(c, s);
    fclose(s);
    return fz_bytes(SALIDA);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool preparada = false;
    if (!preparada) {
        fz_inicia();
        fz_copia_de_la_unidad("usr/VELK/PLANOS");   // the plot fonts the texts are drawn with
        preparada = true;
    }
    if (!fz_escribe(RUTA, datos, tam)) return 0;
    static cosmetica_t *c;
    c = lee(RUTA);
    if (c == NULL) return 0;
    static std::string primera;
    const bool usada = fz_lee([] {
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
        // A detail's file missing is the user's warning (the end of a test
        // run), not a fault: records with details are not drawn here.
        if (!csm_hay_entidades_tipo(CSM_DETALLE, c) && c->defecto.detalle_nombre[0] == '\0') {
            vplan_salida_t *p = vplan_crea_salida_fpl(PLANO);
            int16_t cambios = 0;
            csm_dibuja(p, 50, c, 3.0, &cambios);
            vplan_cierra_salida(p);
        }
        primera = graba(c);
    });
    csm_libera(c);
    fz_exige(usada, "cosmetica", "the record read stops its use or its drawing");
    fz_escribe(SALIDA, (const uint8_t *)primera.data(), primera.size());
    cosmetica_t *r = lee(SALIDA);
    fz_exige(r != NULL, "cosmetica", "the record written is refused");
    const std::string segunda = graba(r);
    csm_libera(r);
    fz_exige(segunda == primera, "cosmetica", "the record read back writes other bytes");
    primera.clear();
    return 0;
}
