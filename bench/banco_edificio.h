// banco_edificio.h - the frame building of the solver benchmarks, written
// as TAKRA would leave it: the anchor's plan, NX x NY columns on a PASO grid
// (22 x 22, 484 a floor, unless the benchmark asks another grid), beams on every grid line carrying a load in the first
// hypothesis, one floor part a floor, ALTURA storeys, a force along X or Y
// on every floor in each static hypothesis.  The foundation part and the
// foot nodes are fixed.  Header only; the files go to the drive VELK_RAIZ
// names.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "elemento.h"
#include "frbahinc.h"
#include "frelems.h"
#include "frlocel.h"
#include "frparte.h"
#include "frpilar.h"
#include "galend.h"
#include "velkbin.h"
#include "velkfrnt.h"
#include "velkio.h"


inline int NX = 22, NY = 22;   // the grid of the last building written
const double PASO = 6.0, ALTURA = 3.0;

// Numbers of level l: its floor part, then its nodes.
inline uint32_t parte(int l) { return 1u + (uint32_t)l * (1u + NX * NY); }
inline uint32_t nudo(int l, int i, int j) { return parte(l) + 1u + (uint32_t)(j * NX + i); }

// Writes the building's element, fixed-freedom, imposed-value and parameter
// files: pisos storeys, F static hypotheses, a rejilla x rejilla column
// grid; with peso > 0 every column head carries the weight of its PASO x
// PASO of floor (peso a square metre, all of it permanent) and the floor
// parts' freedoms are the dynamic ones.
inline void banco_edificio(int pisos, uint16_t F, double peso = 0.0, int rejilla = 22)
{
    NX = NY = rejilla;
    const BOOL masas = peso > 0.0 ? CIERTO : FALSO;
    std::filesystem::create_directories(std::filesystem::path(getenv("VELK_RAIZ")) / "C/usr/VELK/FRONT");
    FILE *f = lc_fopen(ELEM_FICH_DAT, "wb", "banco_edificio", __LINE__);
    uint32_t numElem = 0, numEsf = 0;
    auto graba = [&](vars_locel_t *v, datos_elem_t *d) {
        elemento_pos_t p{};
        elemento_graba_registro(f, v, d, F, masas, &p);
        locel_libera(v);
        numElem++;
    };
    for (int l = 1; l <= pisos; l++) {
        for (int j = 0; j < NY; j++)
            for (int i = 0; i < NX; i++) {
                frpilar_t r{};
                r.tipo = 'R', r.xorg = r.xext = i * PASO, r.yorg = r.yext = j * PASO;
                r.zorg = (l - 1) * ALTURA, r.zext = l * ALTURA, r.L_global = ALTURA;
                r.E = 3e6, r.nu = 0.2, r.factFlex = r.factTor = r.factAxil = 1, r.def_a_cort = 'N';
                r.factEmpOrg = r.factEmpExt = 1, r.b = r.h = 0.4;
                vars_locel_t *v = locel_crea();
                for (auto [p, n] : {std::pair{parte(l - 1), nudo(l - 1, i, j)}, std::pair{parte(l), nudo(l, i, j)}})
                    for (int32_t g : {(int32_t)(3 * p - 2), (int32_t)(3 * p - 1), (int32_t)(3 * n - 2),
                                      (int32_t)(3 * n - 1), (int32_t)(3 * n), (int32_t)(3 * p)})
                        fr_vars_anyade_gdl(v, g);
                datos_elem_t d{};
                fr_inicia_datos_elem(&d);
                fr_carga_t carga{};   // the permanent weight of the column's share of floor at its head
                carga.hip = 0, carga.coefPerm = 1, carga.codigo = 0x203, carga.num_valores = 3;
                carga.valores[0] = -peso * PASO * PASO;
                if (masas) d.num_cargas = 1, d.datosCargas = &carga;
                d.tipo = FR_CODIGO_TIPO(FR_PILAR), d.registro = &r, d.num_puntos_esf = 2;
                d.pos_primer_esf = (int32_t)numEsf;
                numEsf += 12;
                graba(v, &d);
            }
        for (int dir = 0; dir < 2; dir++)
            for (int j = 0; j < (dir ? NY - 1 : NY); j++)
                for (int i = 0; i < (dir ? NX : NX - 1); i++) {
                    const int i2 = dir ? i : i + 1, j2 = dir ? j + 1 : j;
                    bahorzinc_t r{};
                    r.tipo = 'R', r.xorg = i * PASO, r.yorg = j * PASO, r.xext = i2 * PASO, r.yext = j2 * PASO;
                    r.zorg = r.zext = l * ALTURA;
                    r.E = 3e6, r.nu = 0.2, r.factRigidez = r.factTor = 1, r.def_a_cort = 'S';
                    r.aplicar_empotramientos_a_matriz_rigidez = 'S', r.EmpOrg = r.EmpExt = 1;
                    r.b = 0.3, r.h = 0.6, r.ancho_izq_viga_flotante = r.ancho_der_viga_flotante = 0.15;
                    vars_locel_t *v = locel_crea();
                    fr_vars_anyade_nudo(v, (int32_t)nudo(l, i, j));
                    fr_vars_anyade_nudo(v, (int32_t)nudo(l, i2, j2));
                    fr_vars_anyade_nudo(v, (int32_t)parte(l));
                    fr_carga_t c{};
                    c.coefPerm = 1, c.codigo = 0x101, c.num_valores = 8, c.valores[0] = 3.0, c.num_enteros = 4;
                    for (int k = 0; k < 4; k++) c.enteros[k] = FRBAH_SIN_HIP;
                    datos_elem_t d{};
                    fr_inicia_datos_elem(&d);
                    d.tipo = FR_CODIGO_TIPO(FR_BAHORZINC), d.registro = &r, d.num_cargas = 1, d.datosCargas = &c;
                    graba(v, &d);
                }
        frparte_t pa{0, 0, l * ALTURA};
        vars_locel_t *v = locel_crea();
        fr_vars_anyade_nudo(v, (int32_t)parte(l));
        std::vector<fr_carga_t> c(F);
        for (uint16_t h = 0; h < F; h++) {
            c[h] = fr_carga_t{};
            c[h].hip = h, c[h].coefPerm = 1, c[h].codigo = h % 2 ? FRPARTE_FUERZA_Y : FRPARTE_FUERZA_X;
            c[h].num_valores = 2, c[h].valores[0] = 1.0 + h;
        }
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_PARTE), d.registro = &pa, d.num_cargas = F, d.datosCargas = c.data();
        graba(v, &d);
    }
    lc_fclose(f);
    // the foundation part and the foot nodes fixed
    const uint32_t fijos = 3u * (1u + (uint32_t)(NX * NY));
    f = lc_fopen(GAL_FICH_NODFIJOS, "wb", "banco_edificio", __LINE__);
    for (uint32_t g = 1; g <= fijos; g++) bin_graba_long((int32_t)g, f);
    lc_fclose(f);
    f = lc_fopen(GAL_FICH_COACC, "wb", "banco_edificio", __LINE__);
    for (uint32_t i = 0; i < fijos * F; i++) bin_graba_double(0.0, f);
    lc_fclose(f);
    front_t p{};
    p.NumVar = 3u * (parte(pisos + 1) - 1u), p.NumElem = numElem, p.NumHip = F, p.NumGdlFijos = (uint16_t)fijos;
    p.MaxNevab = 12, p.campo_byte_1 = 8, p.NumEsfuerzos = numEsf, p.MaxEsfuerzos = 12;
    if (masas) p.NumVarDinam = (uint16_t)(3 * pisos);   // the three freedoms of every floor part
    fr_graba_param(&p, FALSO, NULL);
    fr_libera_front(&p, NULL);
}


// The grid a solver benchmark was asked for: --rejilla=N taken out of the
// arguments (0 when not given), before the benchmark library reads them.
inline int banco_rejilla_pedida(int *argc, char **argv, const char *opcion = "--rejilla=")
{
    int r = 0, k = 1;
    const size_t l = strlen(opcion);
    for (int i = 1; i < *argc; i++) {
        if (strncmp(argv[i], opcion, l) == 0) r = atoi(argv[i] + l);
        else argv[k++] = argv[i];
    }
    *argc = k;
    argv[k] = NULL;
    return r;
}
