// The joist alignments of a calculated group, written into its
// reinforcement and node files and read back by the floor program's own
// readers of the joist-floor reinforcement mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "aliforj.h"
#include "escrarm.h"
#include "fichcnud.h"
#include "fila.h"
#include "plantarm.h"
#include "kirvta.h"
#include "lectarm.h"
#include "nudos.h"
#include "obra.h"
#include "obrapath.h"
#include "progvar.h"
#include "prueba_informes.h"
#include "sepnegfo.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkstr.h"

namespace {

// Beams along x at y = 0, 5 and 9, 0.30 wide; a trimmer at y = 6.  Panel 1
// between y 0 and 5, panel 2 between 5 and 9 (x below 2.5: beyond, none).
//   x = 1.0: joists 0-5 and 5-9 on nodes 11, 12, 13, the second drawn
//            backwards (from 9 to 5);
//   x = 1.7: joists 0-5 (nodes 14, 15) and 6-9 (nodes 20, 21): not one line
//            of joists, two alignments;
//   x = 3.0: a joist in no panel.
// Every joist carries its five force points but the one at x = 1.7 from 6
// to 9, which has none (a model written before joists carried them).
kir_vigueta_t vigueta(uint32_t ielem, uint32_t n0, uint32_t n1, double x, double y0, double y1, double o0,
                      double o1)
{
    kir_vigueta_t j{};
    j.ielem = ielem;
    j.nudo[0] = n0, j.nudo[1] = n1;
    j.xn[0] = j.xn[1] = x;
    j.yn[0] = y0, j.yn[1] = y1;
    j.xorg = j.xext = x;
    j.yorg = y0 + o0, j.yext = y1 + o1;
    j.z = 3.;
    j.numPuntos = 5;
    j.posEsfuerzos = (int32_t)ielem * 25;
    j.barra = -1;
    return j;
}

int16_t panyo(void *, double x, double y)
{
    if (x > 2.5) return 0;
    return y < 5. ? 1 : 2;
}

class Viguetas : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        vs = {vigueta(40, 11, 12, 1.0, 0., 5., 0.15, -0.15), vigueta(41, 13, 12, 1.0, 9., 5., -0.15, 0.15),
              vigueta(42, 14, 15, 1.7, 0., 5., 0.15, -0.15), vigueta(43, 20, 21, 1.7, 6., 9., 0.075, -0.15),
              vigueta(44, 30, 31, 3.0, 0., 5., 0.15, -0.15)};
        vdefObra.nombre = cad_duplica("\\CASA.Q8E");
        res = opath_fichero_res(vdefObra.nombre, "GR001.CAR");
        char b[VELK_MAX_PATH];
        vdir_ruta_sistema(res, b, sizeof b);
        std::filesystem::create_directories(std::filesystem::path(b).parent_path());
        nu_inicia();
        nu_libera_nudos();
    }
    void TearDown() override
    {
        nu_libera_nudos();
        cad_libera(res);
        cad_libera(vdefObra.nombre);
        vdefObra.nombre = NULL;
        progEje = 0;
        PruebaRegistro::TearDown();
    }
    std::vector<kir_vigueta_t> vs;
    char *res = nullptr;
};

TEST_F(Viguetas, LasAlineacionesSeLeenConSusNudosLongitudesYPanyos)
{
    // the joists' envelopes after ten beam bars, their node zones after two support pieces of beams
    vs[3].numPuntos = 0, vs[3].posEsfuerzos = -1;
    std::vector<kir_barra_modelo_t> barras(10);
    for (int i = 0; i < 10; i++) barras[i].barra.numero = i + 1;
    kir_barras_viguetas(&vs, &barras);
    ASSERT_EQ(barras.size(), 14u);
    const int32_t numeros[] = {11, 12, 13, 0, 14}, indices[] = {10, 11, 12, -1, 13};
    for (size_t i = 0; i < vs.size(); i++) {
        EXPECT_EQ(vs[i].numero, numeros[i]) << i;
        EXPECT_EQ(vs[i].barra, indices[i]) << i;
        if (indices[i] < 0) continue;
        const kir_barra_modelo_t &b = barras[(size_t)indices[i]];
        EXPECT_TRUE(b.vigueta) << i;
        EXPECT_EQ(b.barra.numero, numeros[i]) << i;
        EXPECT_EQ(b.barra.numPuntos, 5) << i;
        EXPECT_EQ(b.barra.posEsfuerzos, vs[i].posEsfuerzos) << i;
        EXPECT_EQ(b.ielem, vs[i].ielem) << i;
    }
    std::vector<kir_entrebarra_t> piezas(2);
    std::vector<uint32_t> sin;
    ASSERT_TRUE(kir_graba_viguetas_grupo("\\GR001.ARU", res, vs, panyo, nullptr, &piezas, &sin));
    ASSERT_EQ(sin.size(), 1u);   // the joist in no panel is named, its line left out
    EXPECT_EQ(sin[0], 44u);

    FILE *f = lc_fopen("\\GR001.ARU", "rb", "prueba", __LINE__);
    array_t *als = lectarm_lee_aru_fichero(f, CIERTO);
    lc_fclose(f);
    ASSERT_NE(als, nullptr);
    ASSERT_EQ(fil_componentes(als), 3);
    EXPECT_EQ(escrarm_num_tabla(), 0);

    // x = 1.0: two spans, nodes 1 to 3 of the node file
    const alivta_t *a = (const alivta_t *)fil_componente(als, 1);
    const ali_forj_t *fj = alivta_ali_forjado(a);
    EXPECT_EQ(fil_componentes(alivta_tramos(a)), 2);
    ASSERT_EQ(fj->num_elementos, 2);
    EXPECT_NEAR(fj->cose, 0., 1e-12);
    EXPECT_NEAR(fj->seno, 1., 1e-12);
    EXPECT_DOUBLE_EQ(fj->origen.y, 0.);
    EXPECT_DOUBLE_EQ(fj->extremo.y, 9.);
    EXPECT_EQ(fj->indice_primer_nudo, 3u);   // its node zones: records 3 to 5 of entrebar.pes
    const int16_t nudos[] = {1, 2, 3};
    const double ejes[] = {1.0, 6.0, 10.0};   // abscissae: x of the origin plus the distance along
    const double zonas[] = {0.15, 0.30, 0.15};
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(alivta_apoyo(k, a)->indice, nudos[k]) << k;
        EXPECT_DOUBLE_EQ(alivta_apoyo(k, a)->punto.y, ejes[k] - 1.0) << k;
        EXPECT_NEAR(fj->eje_entrebarras_m[k], ejes[k], 1e-12) << k;
        EXPECT_NEAR(fj->longitud_entrebarras_m[k], zonas[k], 1e-12) << k;
    }
    EXPECT_NEAR(fj->longitud_elementos_m[0], 4.70, 1e-12);
    EXPECT_NEAR(fj->longitud_elementos_m[1], 3.70, 1e-12);
    EXPECT_EQ(fj->indices_elementos_calculo[0], 40u);
    EXPECT_EQ(fj->indices_elementos_calculo_globales[0], 11u);   // its joists' records in barra.pes
    EXPECT_EQ(fj->indices_elementos_calculo_globales[1], 12u);
    EXPECT_TRUE(fj->sentido_correcto[0]);
    EXPECT_FALSE(fj->sentido_correcto[1]);   // drawn from 9 to 5
    EXPECT_EQ(fj->indices_panyos[0], 1);
    EXPECT_EQ(fj->indices_panyos[1], 2);
    EXPECT_EQ(a->panyos[1], 2);
    EXPECT_EQ(a->bordes, ALIVTA_BORDE_ORIGEN | ALIVTA_BORDE_EXTREMO);
    ASSERT_NE(fj->armado_negativos, nullptr);
    EXPECT_EQ(arr_GetNumElementos(fj->armado_negativos), 0u);

    // x = 1.7: the joist that does not go on from the one before starts an alignment
    for (int i : {2, 3}) {
        const ali_forj_t *g = alivta_ali_forjado((const alivta_t *)fil_componente(als, i));
        ASSERT_EQ(g->num_elementos, 1) << i;
        EXPECT_DOUBLE_EQ(g->origen.x, 1.7) << i;
    }
    EXPECT_EQ(alivta_ali_forjado((const alivta_t *)fil_componente(als, 2))->indice_primer_nudo, 6u);
    EXPECT_EQ(alivta_ali_forjado((const alivta_t *)fil_componente(als, 2))->indices_elementos_calculo_globales[0], 13u);
    // the joist without envelope names none
    const ali_forj_t *g = alivta_ali_forjado((const alivta_t *)fil_componente(als, 3));
    EXPECT_EQ(g->indice_primer_nudo, 0u);
    EXPECT_EQ(g->indices_elementos_calculo_globales[0], 0u);
    EXPECT_NEAR(g->longitud_entrebarras_m[0], 0.075, 1e-12);
    EXPECT_NEAR(g->longitud_elementos_m[0], 2.775, 1e-12);
    pla_libera_alivtas(als);
    snf_libera();

    // the node zones: the first and the last at their joist's end, each
    // other from the joist before to the one after, at the ends on that
    // node (the second joist of x = 1.0 drawn backwards)
    struct zona_t {
        int32_t antes, despues;
        int salida, entrada;
    };
    const zona_t zs[] = {{10, 10, 0, 0}, {10, 11, 1, 1}, {11, 11, 0, 0}, {12, 12, 0, 0}, {12, 12, 1, 1}};
    ASSERT_EQ(piezas.size(), 7u);
    for (size_t k = 0; k < 5; k++) {
        EXPECT_EQ(piezas[2 + k].antes, zs[k].antes) << k;
        EXPECT_EQ(piezas[2 + k].despues, zs[k].despues) << k;
        EXPECT_EQ(piezas[2 + k].salida, zs[k].salida) << k;
        EXPECT_EQ(piezas[2 + k].entrada, zs[k].entrada) << k;
    }

    // the node file: one node a support, in the alignments' order
    progEje = PARMADOS;
    ASSERT_EQ(fichcnud_lee_car(1), 1);
    ASSERT_EQ(nu_num_nudos(), 7);
    const double y[] = {0., 5., 9., 0., 5., 6., 9.};
    for (uint16_t n = 1; n <= 7; n++) {
        EXPECT_EQ(nu_tipo(n), KIR_NUDO_VIGA) << n;
        EXPECT_EQ(nu_super_tipo(n), N_VIGA) << n;
        EXPECT_DOUBLE_EQ(nu_punto(n)->y, y[n - 1]) << n;
        EXPECT_DOUBLE_EQ(nu_punto(n)->x, n <= 3 ? 1.0 : 1.7) << n;
    }
}

TEST_F(Viguetas, UnGrupoSinViguetasDaUnFicheroSinAlineaciones)
{
    std::vector<kir_entrebarra_t> piezas;
    ASSERT_TRUE(kir_graba_viguetas_grupo("\\GR001.ARU", res, {}, panyo, nullptr, &piezas, nullptr));
    EXPECT_TRUE(piezas.empty());
    FILE *f = lc_fopen("\\GR001.ARU", "rb", "prueba", __LINE__);
    EXPECT_EQ(lectarm_lee_aru_fichero(f, CIERTO), nullptr);
    lc_fclose(f);
    snf_libera();
    progEje = PARMADOS;
    ASSERT_EQ(fichcnud_lee_car(1), 1);
    EXPECT_EQ(nu_num_nudos(), 0);
}

}  // namespace
