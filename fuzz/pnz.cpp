// pnz.cpp - fuzz target of the punching step's readers: LS.pnz record by
// record (slabs/model/lcpnz.h through slabs/punching/lplosa.h) and the
// mesh list ARMMALL.TMP as the step reads it (lparmmall.h); every small
// slab read goes on through the punching surfaces' stages (lpcalc.h).  The input is
// a u32 length, LS.pnz of that length, then the list; the list's meshes are
// read with two slab records each until one is refused or the list ends.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "datmater.h"
#include "fz_gancho.h"
#include "lclista.h"
#include "losamsg.h"
#include "lparmmall.h"
#include "lpcalc.h"
#include "lplosa.h"
#include "lpsombra.h"
#include "velkconf.h"
#include "velkio.h"

static void materiales(void)
{
    static char nombres[3][4] = {"8", "10", "12"};
    static diametro_t diam[3] = {{nombres[0], 8., 0.503e-4, 0, 1, 1, nullptr},
                                 {nombres[1], 10., 0.785e-4, 1, 1, 1, nullptr},
                                 {nombres[2], 12., 1.131e-4, 2, 1, 1, nullptr}};
    static serie_diametros_t series[2] = {{3, diam}, {3, diam}};
    static acero_t aceros[2] = {{nullptr, 5100., 1.15, 2.1e6, 0, 0, nullptr}, {nullptr, 4200., 1.15, 2.1e6, 0, 1, nullptr}};
    DatMater.numAceros = 2;
    DatMater.acero = aceros;
    DatMater.numSeries = 2;
    DatMater.serie = series;
}

static uint32_t u32(const uint8_t *b)
{
    return (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
}

// Kept here, so that a report that ends the read midway leaves nothing open.
static lc_fichero_ls_t s_pnz = {NULL, (char *)"LS.pnz", 0};

static void cierra_pnz(void)
{
    if (s_pnz.f != NULL) fclose(s_pnz.f);
    s_pnz.f = NULL;
}

// The surfaces of a small slab read, through every stage built: two
// surfaces (no check writes an item), the set freed by the loop.
static void superficies(lp_contornos_t *s, const lp_losa_t *losa, int norma)
{
    int32_t puntos = 0;
    for (int32_t i = 0; i < s->numContornos; i++) puntos += s->contorno[i].numPuntos;
    if (s->numContornos == 0 || s->numContornos > 12 || puntos > 120 || !(losa->canto > 0.) || losa->canto > 5.) {
        lp_libera_contornos(s);
        return;
    }
    lp_losa_calculo_t c{};
    c.obra = "\\OBRAS\\FUZZ";
    c.canto = losa->canto;
    c.pasoSuperficies = 0.75;
    c.xmin = c.ymin = 1e300, c.xmax = c.ymax = -1e300;
    for (int32_t i = 0; i < s->numContornos; i++)
        for (int32_t j = 0; j < s->contorno[i].numPuntos; j++) {
            const lp_punto_t &p = s->contorno[i].punto[j];
            c.xmin = p.x < c.xmin ? p.x : c.xmin, c.xmax = p.x > c.xmax ? p.x : c.xmax;
            c.ymin = p.y < c.ymin ? p.y : c.ymin, c.ymax = p.y > c.ymax ? p.y : c.ymax;
        }
    c.alcanceHuecos = lp_alcance_huecos(norma, losa->canto);
    lp_calcula_contornos(s, &lp_etapas, &c);
}

static void lee_pnz(void)
{
    const std::string ruta = fz_unidad_c() + "/LS.pnz";
    s_pnz.f = fopen(ruta.c_str(), "rb");
    lc_fichero_ls_t &f = s_pnz;
    if (f.f == NULL) return;
    fseek(f.f, 0, SEEK_END), f.longitud = (uint32_t)ftell(f.f);
    lp_lectura_t lec;
    if (lp_inicia_lectura(&f, &lec)) {
        for (int n = 0; n < 4096; n++) {
            const char r = lc_lee_pnz_registro(&f, &lec.pos);
            if (r == 'F' || r == 0) break;
            if (r == 'M') {
                uint16_t g;
                if (!lc_lee_pnz_malla(&f, &lec.pos, &g)) break;
                continue;
            }
            lp_losa_t losa;
            lp_contornos_t *s = lp_lee_losa(&lec, 0., 0, 0, NULL, 0.5, 1 + n % 7, &losa);
            if (s == NULL) break;
            superficies(s, &losa, 1 + n % 7);
        }
    }
    cierra_pnz();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    fz_inicia();
    materiales();
    Internacional.norma = 1;
    if (tam < 4) return 0;
    const uint32_t n = u32(datos);
    if (n > tam - 4) return 0;
    if (!fz_escribe("LS.pnz", datos + 4, n) || !fz_escribe("usr/VELK/FUZZ/ARMMALL.TMP", datos + 4 + n, tam - 4 - n))
        return 0;
    static tablaArm_t tablas;
    static FILE *f = nullptr;
    fz_lee(
        [] {
            lee_pnz();
            f = lc_fopen("/usr/VELK/FUZZ/ARMMALL.TMP", "rb", "fuzz (QUELLIN)", __LINE__);
            lp_armmall_t a;
            if (lp_armmall_inicio(f, &a) && lp_armmall_tablas(&a, &tablas)) {
                for (int m = 0; m < 32; m++) {
                    if (!lp_armmall_malla(&a)) break;
                    if (a.armar_malla == 0) continue;
                    bool bien = true;
                    for (int k = 0; k < a.numdelosas_de_calculo && k < 2 && bien; k++) {
                        lp_armmall_losa_t l;
                        bien = lp_armmall_losa(&a, &l);
                    }
                    if (!bien || !lp_salta_losas_armmall(&a, a.numdelosas - a.numdelosas_de_calculo)) break;
                }
                lc_lee_fin(f);
            }
            tabarmlo_libera_tablas(&tablas);
            lc_fclose(f);
            f = nullptr;
        },
        [] {
            cierra_pnz();
            tabarmlo_libera_tablas(&tablas);
            if (f != nullptr) lc_fclose(f);
            f = nullptr;
        });
    return 0;
}
