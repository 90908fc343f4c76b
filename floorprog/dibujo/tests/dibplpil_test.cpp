// Steel columns on the floor drawings: at its start a column with a
// dimensioned plate is drawn as the plate (its outline, the profile and
// the bolts as circles of their diameter at their places about the
// column's axis); elsewhere, or without the plate, the profile's outline
// alone; a concrete column is none of this module's.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "acerolam.h"
#include "array.h"
#include "bigpilar.h"
#include "datancl.h"
#include "defperf.h"
#include "dibplpil.h"
#include "glpilar.h"
#include "obrapil.h"
#include "prueba_miembro.h"
#include "prueba_planta.h"
#include "resancl.h"
#include "serperf.h"

namespace {

struct Trazos {
    std::vector<std::array<double, 4>> lineas;
    std::vector<std::array<double, 3>> circulos;
};
void linea(void *c, double x1, double y1, double x2, double y2)
{
    static_cast<Trazos *>(c)->lineas.push_back({x1, y1, x2, y2});
}
void circulo(void *c, double x, double y, double r) { static_cast<Trazos *>(c)->circulos.push_back({x, y, r}); }

class PilarMetalicoEnPlanta : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        anyade_grupo(1);
        ASSERT_GT(acerolam_num_aceros_pernos(), 0u);   // the installed steels
        const uint16_t s = prueba_anyade_serie_por_defecto(&vdefObra.datosRes.series_perfiles, DEFPERF_DOBLETE_LAMINADA, "I");
        obra_t *o = &vdefObra;
        for (int k = 0; k < 2; k++) {
            prueba_linea_pilar(o, 4.0 + 3 * k, 2.0, 1, [&] {
                return k == 0 ? prueba_pieza_acero(vdefObra.datosRes.series_perfiles, s, 0)
                              : descpiez_crea_hormigon_rectangular(0.3, 0.3);
            });
            o->numPilares++;
        }
        // P1's plate, 0.40 x 0.40 x 0.025 with four bolts d 20 at (+-0.15, +-0.15)
        pilar_t &p = o->pilar[0];
        placa_t *pl = datancl_crea_placa_por_defecto();
        p.dat_placa_anclaje = datancl_crea(pl, FALSO, 0., 0.);
        array_t *pernos = arr_Crear(0, elem_PUNTO2D, 0);
        for (auto [x, y] : {std::pair{0.15, 0.15}, {-0.15, 0.15}, {-0.15, -0.15}, {0.15, -0.15}})
            arr_AnyadirPunto2D(pernos, x, y);
        p.result = (result_pilar_t *)mem_calloc(1, sizeof(result_pilar_t));
        p.result->res_placa_anclaje = resancl_crea(
            0, 0, resancl_crea_placa(pl, 0.40, 0.40, 0.025, 0, 0, 0., 0., 0., 0., 0, pernos, 0.50, 0., 0.));
        radio = 0.0005 * acerolam_diametro_nominal_perno_anclaje_mm(pl->indice_acero_pernos, 0);
    }
    void TearDown() override
    {
        for (bigpilar_t *bp : bps) bp_libera(bp);
        pilar_t &p = vdefObra.pilar[0];
        resancl_libera(p.dat_placa_anclaje, p.result->res_placa_anclaje);
        p.result->res_placa_anclaje = NULL;
        datancl_libera(p.dat_placa_anclaje);
        p.dat_placa_anclaje = NULL;
        mem_free(p.result);
        p.result = NULL;
        PruebaPlanta::TearDown();
    }
    bigpilar_t *registro(uint16_t gl, int16_t f)
    {
        bigpilar_t *bp = bp_crea(NULL, gl, f);
        bps.push_back(bp);
        return bp;
    }
    std::vector<bigpilar_t *> bps;
    double radio = 0.0;   // the bolts' (their steel's first diameter)
};

TEST_F(PilarMetalicoEnPlanta, EnSuArranqueLaPlacaConSusPernos)
{
    const pilar_t &p = vdefObra.pilar[0];
    bigpilar_t *bp = registro(1, (int16_t)p.primeraPlanta);
    ASSERT_EQ(bp_dib(bp), NACE);
    double x = 0, y = 0;
    obra_centro_pilar_planta(&vdefObra, 0, p.primeraPlanta, &x, &y);
    Trazos t;
    ASSERT_TRUE(dibplpil_trazos(bp, CIERTO, &t, linea, circulo));
    ASSERT_EQ(t.circulos.size(), 4u);
    for (const auto &c : t.circulos) {
        EXPECT_NEAR(c[2], radio, 1e-9);
        EXPECT_NEAR(std::fabs(c[0] - x), 0.15, 1e-6);
        EXPECT_NEAR(std::fabs(c[1] - y), 0.15, 1e-6);
    }
    // the plate's outline: four sides 0.40 long about the axis
    int lados = 0;
    for (const auto &l : t.lineas)
        if (std::fabs(std::hypot(l[2] - l[0], l[3] - l[1]) - 0.40) < 1e-6 &&
            std::fabs(std::max(std::fabs(l[0] - x), std::fabs(l[1] - y)) - 0.20) < 1e-6)
            lados++;
    EXPECT_EQ(lados, 4);
    // without the plate (the screen while it is not asked for): the profile alone
    Trazos s;
    ASSERT_TRUE(dibplpil_trazos(bp, FALSO, &s, linea, circulo));
    EXPECT_TRUE(s.circulos.empty());
    ASSERT_GE(s.lineas.size(), 4u);
    for (const auto &l : s.lineas) EXPECT_LT(std::fabs(l[0] - x), 0.15);
}

TEST_F(PilarMetalicoEnPlanta, EnOtraPlantaElPerfilYUnPilarDeHormigonNada)
{
    const pilar_t &p = vdefObra.pilar[0];
    bigpilar_t *arriba = registro(1, (int16_t)(p.primeraPlanta + 1));
    ASSERT_NE(bp_dib(arriba), NACE);
    Trazos t;
    ASSERT_TRUE(dibplpil_trazos(arriba, CIERTO, &t, linea, circulo));
    EXPECT_TRUE(t.circulos.empty());
    EXPECT_GE(t.lineas.size(), 4u);
    Trazos h;
    EXPECT_FALSE(dibplpil_trazos(registro(2, (int16_t)p.primeraPlanta), CIERTO, &h, linea, circulo));
    EXPECT_TRUE(h.lineas.empty() && h.circulos.empty());
}

}  // namespace
