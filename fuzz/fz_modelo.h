// fz_modelo.h - the small sound model the solver's fuzz targets solve: a
// cantilever column 3 m high (DOFs 1..12, two force points of six values)
// whose head's floor part (DOFs 7..9) takes a force along X, its foot
// fixed (DOFs 1..6), written in the target's drive as the renumbering step
// leaves it: ELEMENTO.DAT, NODFIJOS.PRV, COACC.PRV and PARAMETR.FRT.
#pragma once

#include <cstdint>

#include "elemento.h"
#include "frelems.h"
#include "frlocel.h"
#include "frparte.h"
#include "frpilar.h"
#include "fz_gancho.h"
#include "galend.h"
#include "velkbin.h"
#include "velkfrnt.h"
#include "velkio.h"

// The parameter record of the model: NumVar 12, NumElem 2, NumHip 1, six
// fixed DOFs, MaxNevab 12, NumEsfuerzos 12.
inline front_t fz_parametros_modelo(void)
{
    front_t fr{};
    fr.NumVar = 12, fr.NumElem = 2, fr.NumHip = 1, fr.NumGdlFijos = 6, fr.MaxNevab = 12, fr.campo_byte_1 = 8;
    fr.NumEsfuerzos = 12, fr.MaxEsfuerzos = 12;
    return fr;
}

inline void fz_escribe_modelo(void)
{
    fz_escribe("usr/VELK/FRONT/ELEMENTO.DAT", (const uint8_t *)"", 0);
    FILE *f = lc_fopen(ELEM_FICH_DAT, "wb", "fz_modelo", __LINE__);
    frpilar_t r{};
    r.tipo = 'R', r.zext = 3, r.L_global = 3, r.E = 3e6, r.nu = 0.2;
    r.factFlex = r.factTor = r.factAxil = 1, r.def_a_cort = 'N', r.factEmpOrg = r.factEmpExt = 1, r.b = r.h = 0.3;
    vars_locel_t *v = locel_crea();
    for (int32_t g : {1, 2, 4, 5, 6, 3, 7, 8, 10, 11, 12, 9}) fr_vars_anyade_gdl(v, g);
    datos_elem_t d{};
    fr_inicia_datos_elem(&d);
    d.tipo = FR_CODIGO_TIPO(FR_PILAR), d.registro = &r, d.num_puntos_esf = 2;
    elemento_pos_t p{};
    elemento_graba_registro(f, v, &d, 1, FALSO, &p);
    locel_libera(v);
    frparte_t pa{0, 0, 3};
    v = locel_crea();
    fr_vars_anyade_nudo(v, 3);
    fr_carga_t c{};
    c.coefPerm = 1, c.codigo = FRPARTE_FUERZA_X, c.num_valores = 2, c.valores[0] = 1;
    fr_inicia_datos_elem(&d);
    d.tipo = FR_CODIGO_TIPO(FR_PARTE), d.registro = &pa, d.num_cargas = 1, d.datosCargas = &c;
    elemento_graba_registro(f, v, &d, 1, FALSO, &p);
    locel_libera(v);
    lc_fclose(f);
    f = lc_fopen(GAL_FICH_NODFIJOS, "wb", "fz_modelo", __LINE__);
    for (int32_t g = 1; g <= 6; g++) bin_graba_long(g, f);
    lc_fclose(f);
    f = lc_fopen(GAL_FICH_COACC, "wb", "fz_modelo", __LINE__);
    for (int i = 0; i < 6; i++) bin_graba_double(0.0, f);
    lc_fclose(f);
    front_t fr = fz_parametros_modelo();
    fr_graba_param(&fr, FALSO, NULL);
    fr_libera_front(&fr, NULL);
}
