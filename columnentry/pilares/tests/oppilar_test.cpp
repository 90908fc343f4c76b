// Tests of the column operations' own rules: the marking of repeated and
// blank references, the position code of a click and the options the menu
// offers.
#include "oppilar.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "obra.h"
#include "obrapil.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "prueba_pilares_obra.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class Oppilar : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        nueva();
        oppilar_reinicia();
    }
    void TearDown() override
    {
        quita_pantallas();
        obra_libera(&o);
        oppilar_reinicia();
        PruebaObra::TearDown();
    }
    void nueva()
    {
        obra_crea(&o, CIERTO, FALSO);
        for (int i = 0; i < 2; i++) prueba_grupo_de_plantas(&o, 1);
    }
    // Columns with these references, one a metre apart.
    void pilares(const std::vector<const char *> &refs)
    {
        for (size_t k = 0; k < refs.size(); k++) {
            const uint16_t i = prueba_pilar_en_grupos(&o, "Q", 0, 2, (double)k, 0.0);
            cad_libera(o.pilar[i].ref);
            o.pilar[i].ref = cad_duplica(refs[k]);
        }
    }
    // Used shear walls that hold only their references (what the marking
    // reads); taken away before the job is freed.
    void pantallas(const std::vector<const char *> &refs)
    {
        if (refs.empty()) return;
        o.pantallas->numGeoUsadas = (uint16_t)refs.size();
        o.pantallas->geoUsada = (geoUsada_t *)mem_calloc(refs.size(), sizeof(geoUsada_t));
        for (size_t k = 0; k < refs.size(); k++) {
            o.pantallas->geoUsada[k].pantUsada.ref = cad_duplica(refs[k]);
            o.pantallas->geoUsada[k].pantUsada.punto = USHRT_MAX;
        }
    }
    void quita_pantallas()
    {
        for (uint16_t k = 0; k < o.pantallas->numGeoUsadas; k++) cad_libera(o.pantallas->geoUsada[k].pantUsada.ref);
        if (o.pantallas->geoUsada != NULL) mem_free(o.pantallas->geoUsada);
        o.pantallas->geoUsada = NULL;
        o.pantallas->numGeoUsadas = 0;
    }
    std::vector<int> estados_pilares()
    {
        std::vector<int> v;
        for (uint16_t i = 0; i < o.numPilares; i++) v.push_back(oppilar_marca_pilar(i));
        return v;
    }
    std::vector<int> estados_pantallas()
    {
        std::vector<int> v;
        for (uint16_t i = 0; i < o.pantallas->numGeoUsadas; i++) v.push_back(oppilar_marca_pantalla(i));
        return v;
    }
    obra_t o{};
};

// Each row: the columns' and shear walls' references, which mark runs, and
// the states each element is left in.
struct CasoMarcas {
    const char *que;
    std::vector<const char *> pilares, pantallas;
    bool repetidas;   // else the blank ones
    bool alguno;
    std::vector<int> estados_pilares, estados_pantallas;
};

TEST_F(Oppilar, ReferenciasRepetidasYVacias)
{
    const CasoMarcas casos[] = {
        {"ninguna repetida", {"P1", "P2", "P3"}, {"M1"}, true, false, {0, 0, 0}, {0}},
        {"una repetida por dos posteriores", {"P1", "P2", "P1", "P1"}, {}, true, true, {2, 0, 2, 2}, {}},
        {"una pantalla con la de un pilar", {"P1", "P2"}, {"P2", "M1"}, true, true, {0, 2}, {2, 0}},
        {"dos pantallas iguales", {"P1"}, {"M1", "M2", "M1"}, true, true, {0}, {2, 0, 2}},
        {"las mayusculas cuentan", {"p1", "P1"}, {}, true, false, {0, 0}, {0}},
        {"en blanco", {"P1", "  ", "P3"}, {" "}, false, true, {0, 2, 0}, {2}},
        {"ninguna en blanco", {"P1", "P2"}, {"M1"}, false, false, {0, 0}, {0}},
    };
    for (const CasoMarcas &c : casos) {
        SCOPED_TRACE(c.que);
        quita_pantallas();
        obra_libera(&o);
        nueva();
        pilares(c.pilares);
        pantallas(c.pantallas);
        // the other mark first: its states never survive this one
        if (c.repetidas) oppilar_marca_referencias_vacias(&o);
        else oppilar_marca_referencias_repetidas(&o);
        const BOOL r = c.repetidas ? oppilar_marca_referencias_repetidas(&o) : oppilar_marca_referencias_vacias(&o);
        EXPECT_EQ(r != FALSO, c.alguno);
        EXPECT_EQ(estados_pilares(), c.estados_pilares);
        if (!c.pantallas.empty()) {
            EXPECT_EQ(estados_pantallas(), c.estados_pantallas);
        }
        oppilar_desmarca_pilares(&o);
        for (int e : estados_pilares()) EXPECT_EQ(e, 0);
        oppilar_desmarca_elementos(&o);
        for (int e : estados_pantallas()) EXPECT_EQ(e, 0);
    }
}

// The code of a click against a column's point with a tolerance t: near
// the point 0; far to the column's +x and +y 4; the same screen offset on
// a column turned 90 degrees lands on another code.
TEST_F(Oppilar, CodigoDePosicionDeUnClic)
{
    pilares({"P1"});
    const uint16_t p = o.pilar[0].punto;   // at (0, 0)
    const double t = 0.05;
    struct {
        double x, y, angulo;
        int codigo;
    } casos[] = {
        {0.03, 0.03, 0.0, 0},  {0.03, -0.03, M_PI / 2, 0}, {1.0, 1.0, 0.0, 4},   {-1.0, -1.0, 0.0, 1},
        {1.0, -1.0, 0.0, 2},   {-1.0, 1.0, 0.0, 3},        {0.0, -1.0, 0.0, 5},  {1.0, 0.0, 0.0, 6},
        {0.0, 1.0, 0.0, 7},    {-1.0, 0.0, 0.0, 8},        {1.0, 1.0, M_PI / 2, 2}, {1.0, 0.0, M_PI / 2, 5},
        {0.0, 1.0, M_PI / 2, 6}, {t, 0.0, 0.0, 6},         {t - 1e-9, 0.0, 0.0, 0}, {-t, 0.0, 0.0, 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(oppilar_posicion_punto_tol(&o, c.x, c.y, p, c.angulo, t), c.codigo)
            << c.x << " " << c.y << " " << c.angulo;
}

// Options offered: an empty job only the new column and the new shear
// wall; a job of shear walls alone neither fixed point, copy, coefficients
// nor loads; the reinforcement only with a calculation that has results.
TEST_F(Oppilar, OpcionesQueOfreceElMenu)
{
    auto ofrecidas = [&] {
        int16_t v[OPPILAR_NUM_OPCIONES];
        oppilar_opciones_visibles(&o, v);
        std::vector<int> r;
        for (int k = 0; k < OPPILAR_NUM_OPCIONES; k++)
            if (v[k]) r.push_back(k + 1);
        return r;
    };
    EXPECT_EQ(ofrecidas(), (std::vector<int>{1, 2}));
    pantallas({"M1"});
    EXPECT_EQ(ofrecidas(), (std::vector<int>{1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13}));
    pilares({"P1"});
    EXPECT_EQ(ofrecidas(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    o.calculada = CIERTO;
    EXPECT_EQ(ofrecidas().size(), 17u);
    o.con_resultados = CIERTO;
    EXPECT_EQ(ofrecidas().back(), 18);
    o.calculada = o.con_resultados = FALSO;
}

}  // namespace
