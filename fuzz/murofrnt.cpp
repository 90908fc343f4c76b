// murofrnt.cpp - fuzz target of the wall model file the calculation leaves
// for the solver (murofrnt.h), read from a file as TRABEX reads it and used
// as the wall design walks it: every model wall's reference and levels,
// each container's contours, its pieces' contours and concretes, its plane
// and the area of each triangle.  Seeds: the test writer's files of
// versions 0, 5 and 6, plain and debug mode.  The model is written only by
// the calculation from the job's own model (mod_graba_mur): there is no
// writer of the read form to write it back with.
#include <cstdint>
#include <cstdlib>

#include "fz_gancho.h"
#include "murofrnt.h"
#include "plano2d.h"
#include "velkspy.h"

static void usa(const lista_murofrnt *l)
{
    for (uint32_t i = 0; i < murofrnt_num_muros(l); i++) {
        (void)murofrnt_ref_muro(l, i);
        (void)murofrnt_num_niveles(l, i);
    }
    for (uint32_t pos = 0; pos < murofrnt_num_contenedores(l); pos++) {
        const contenedor *c = (const contenedor *)arr_GetPuntero(l->contenedores, pos);
        murofrnt_libera_contornos(murofrnt_contornos_contenedor(c));
        murofrnt_libera_contornos_muros(murofrnt_contornos_muros(c));
        arr_Destruir(murofrnt_hormigones_muros(c));
        plano2d_t *p = murofrnt_plano_contenedor(l, murofrnt_id_contenedor(l, pos));
        if (p != NULL) mem_free(p);
        for (uint32_t m = 0; m < arr_GetNumElementos(c->muros); m++) {
            const muro_frnt *mu = (const muro_frnt *)arr_GetPuntero(c->muros, m);
            for (uint32_t t = 0; mu->triangulos != NULL && t < arr_GetNumElementos(mu->triangulos); t++)
                (void)murofrnt_area_triangulo((const triangulo *)arr_GetPuntero(mu->triangulos, t));
        }
    }
    if (murofrnt_num_contenedores(l) > 0) arr_Destruir(murofrnt_contenedores_en_plantas(l, 0, 0xFFFF));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    if (!fz_escribe("usr/VELK/FUZZ/FZ.MUR", datos, tam)) return 0;
    fz_lee([] {
        lista_murofrnt *l = murofrnt_lee("\\usr\\VELK\\FUZZ\\FZ.MUR");
        if (l != NULL) {
            usa(l);
            murofrnt_libera(l);
        }
    });
    return 0;
}
