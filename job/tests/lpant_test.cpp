// Tests of the shear-wall results file: a file of known values read leg by
// leg with and without each block, the node accessors, the free-end flags,
// and damaged offsets and sizes refused naming the file.
#include <gtest/gtest.h>

#include "cpant.h"
#include "fichero_prueba.h"
#include "geoobra.h"
#include "lpant.h"
#include "obra_fixture.h"
#include "obracond.h"
#include "obrapath.h"
#include "prueba_dep.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {
const double L_XY[3][2] = {{0, 0}, {2, 0}, {2, 3}};
const uint16_t L_TRAMOS[2][2] = {{0, 1}, {1, 2}};
}  // namespace

class ResultadosPantallas : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        prueba_obra_grupos(&o, {1, 1, 1, 1});
        o.nombre = cad_duplica("/OBRAS/P.Q8E");
        o.titulo_1 = cad_duplica("P");
        vdir_crea_directorio("/OBRAS");
        for (int i = 0; i < 3; i++) prueba_anyade_punto(o.puntos, 10.0 * i, 0.0);
        numHip = obcmb_numHipFrontTotal(o.datosCalc);
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // An L-shaped type on floors 1 to 3, used once.
    void pantalla_en_L()
    {
        void *d = NULL;
        cpant_crea_pantalla(&d, &o);
        pantalla_t *p = (pantalla_t *)d;
        p->gpi = 0;
        p->gpf = 3;
        obra_plantas_de_grupos(&o, 0, 3, &p->primeraPlanta, &p->numPlantas);
        geo_t g;
        prueba_geo_pantalla(&g, L_XY, 3, L_TRAMOS, 2, 150, 100, p);
        geo_pon_tipo(o.pantallas, 0, &g, &o);
        geoUsada_t u;
        obra_pantusada_defecto(&o, &u);
        u.geoTipo = 0;
        obra_inserta_pantusada(&o, &u, 1);
        obra_libera_geousada(&o, &u);
    }
    PruebaPantallaDep fichero_L()
    {
        PruebaPantallaDep w;
        w.numLados = 2;
        w.numPlantas = 3;
        w.registro.resize(3);
        for (uint16_t p = 0; p < 3; p++)
            for (uint16_t l = 0; l < 2; l++) w.registro[p].push_back(prueba_registro_dep(p, l, numHip, 2, 1 + p, 3.0 * p, 3.0 * p + 3));
        return w;
    }
    void escribe(const std::string &bytes)
    {
        char *r = opath_fichero_obra_tmp(o.nombre, ".DEP");
        prueba_escribe(r, bytes);
        cad_libera(r);
    }
    obra_t o;
    uint16_t numHip = 0;
};

TEST_F(ResultadosPantallas, UnLadoConSusBloquesYLosAccesosANudos)
{
    pantalla_en_L();
    escribe(prueba_fichero_dep(numHip, {fichero_L()}));
    datosPant_t d;
    lpant_lee(&o, 0, 1, &d, CIERTO, CIERTO, FALSO);
    EXPECT_EQ(d.x2, 3.0);
    EXPECT_EQ(d.numTriang_x, 2);
    EXPECT_EQ(d.numPlantas, 3);
    EXPECT_EQ(d.libreOrigen, 0) << "point 1 is shared with leg 0";
    EXPECT_EQ(d.libreExtremo, 1);
    for (uint16_t p = 0; p < 3; p++) {
        EXPECT_EQ(d.datosPlanta[p].z1, 3.0 * p);
        EXPECT_EQ(d.datosPlanta[p].numTriang_y, 1 + p);
        EXPECT_EQ(d.datosPlanta[p].espesorIzq, 0.15);
        EXPECT_EQ(d.datosPlanta[p].espesorDer, 0.1);
        EXPECT_EQ(d.datosPlanta[p].corteSuperior, 1);
    }
    // Node (row 1, column 2) of floor 2, last hypothesis.
    uint16_t h = (uint16_t)(numHip - 1), f = 1, c = 2, p = 2;
    uint64_t k = (((uint64_t)c * (d.datosPlanta[p].numTriang_y + 1) + f) * numHip + h);
    double v[8];
    lpant_desplazamientos(&d, p, h, 1.0, numHip, f, c, v);
    for (int i = 0; i < 6; i++) EXPECT_EQ(v[i], prueba_valor_dep(1, p, 1, k * 6 + i)) << i;
    lpant_esfuerzos(&d, p, h, -1.0, numHip, f, c, v);
    for (int i = 0; i < 8; i++) EXPECT_EQ(v[i], -prueba_valor_dep(2, p, 1, k * 8 + i)) << i;
    lpant_libera(&d);

    // Forces only: the displacements are skipped by their exact size.
    lpant_lee(&o, 0, 0, &d, FALSO, CIERTO, FALSO);
    EXPECT_EQ(d.libreOrigen, 1);
    EXPECT_EQ(d.libreExtremo, 0);
    EXPECT_EQ(d.datosPlanta[1].desp, nullptr);
    ASSERT_NE(d.datosPlanta[1].esf, nullptr);
    EXPECT_EQ(d.datosPlanta[1].esf[5], prueba_valor_dep(2, 1, 0, 5));
    lpant_libera(&d);
    lpant_lee(&o, 0, 0, &d, CIERTO, FALSO, FALSO);
    EXPECT_EQ(d.datosPlanta[2].esf, nullptr);
    EXPECT_EQ(d.datosPlanta[2].desp[7], prueba_valor_dep(1, 2, 0, 7));
    lpant_libera(&d);
}

TEST_F(ResultadosPantallas, SinPantallasBastaLaCabecera)
{
    escribe(prueba_fichero_dep(numHip, {}));
    FILE *f = lpant_abre(&o);
    ASSERT_NE(f, nullptr);
    lc_fclose(f);
}

TEST_F(ResultadosPantallas, FicherosDanyadosSeRechazan)
{
    pantalla_en_L();
    std::string bueno = prueba_fichero_dep(numHip, {fichero_L()});
    std::string tabla_fuera = bueno;
    tabla_fuera[4 + 7] = (char)0x7F;                    // table offset far beyond the end
    std::string corto = bueno.substr(0, bueno.size() - 8);   // the last force block short
    PruebaPantallaDep w = fichero_L();
    w.registro[2][1].nty = 60000;                       // a mesh the file cannot hold
    std::string malla = prueba_fichero_dep(numHip, {w});
    for (const std::string &b : {tabla_fuera, corto, malla}) {
        escribe(b);
        EXPECT_EXIT(
            {
                datosPant_t d;
                lpant_lee(&o, 0, 1, &d, CIERTO, CIERTO, FALSO);
            },
            testing::ExitedWithCode(4), "P\\.DEP");
    }
}

// A file written for another set of hypotheses would have its blocks read
// with the wrong size: refused, naming the file, before any leg is read.
TEST_F(ResultadosPantallas, OtroNumeroDeHipotesisSeRechaza)
{
    pantalla_en_L();
    escribe(prueba_fichero_dep((uint16_t)(numHip + 1), {fichero_L()}));
    EXPECT_EXIT(
        {
            prueba_omite(5);
            FILE *f = lpant_abre(&o);
            lc_fclose(f);
        },
        testing::ExitedWithCode(4), "P\\.DEP");
}
